// A player record in which no field has its default, so that a field lost on the way shows.
#pragma once

#include "data/records/user_data.h"

template <class T>
void FillWithSamples(T& value, int& counter) {
    ++counter;
    if constexpr (IsRecord<T>) {
        T::Fields([&](const char*, auto member) { FillWithSamples(value.*member, counter); });
    } else if constexpr (IsShared<T>) {
        value = std::make_shared<typename T::element_type>();
        FillWithSamples(*value, counter);
    } else if constexpr (IsSequence<T>) {
        value.resize(2);
        for (auto& element : value) FillWithSamples(element, counter);
    } else if constexpr (std::same_as<T, std::string>) {
        value = "é歌" + std::to_string(counter);
    } else if constexpr (std::same_as<T, UnlockType>) {
        value = UnlockType::Video;
    } else if constexpr (std::same_as<T, std::int64_t>) {
        value = (std::int64_t{1} << 60) + counter;
    } else {
        value = static_cast<T>(-1000.25 - counter);
    }
}

inline UserData SamplePlayer() {
    UserData player;
    int counter = 0;
    FillWithSamples(player, counter);
    // Long enough for its length to take two bytes.
    player.name += std::string(200, 'x');
    return player;
}
