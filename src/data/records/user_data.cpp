/*
 * Converts the player record to and from JSON and sorts the player into a test group.
 */
#include "data/records/user_data.h"

#include "base/json_mapping.h"

UserType UserData::ABtype() const {
    if (ABtesting == "A") return UserType::A;
    // Any other text, including an empty one or a lower-case "a", gives C.
    return ABtesting == "B" ? UserType::B : UserType::C;
}

UserData UserData::FromJson(std::string_view text) {
    // The leading :: is needed, because inside the class the plain name finds this member instead
    // of the global template.
    return ::FromJson<UserData>(text);
}

std::string UserData::ToJson() const {
    return ::ToJson(*this);
}
