// The enabled components of one kind, so that a frame never has to search the scene for them.
#pragma once

#include <memory_resource>
#include <span>
#include <unordered_map>
#include <vector>

// Adding and removing take constant time, and so the order is not kept.
template <class T>
class EnabledSet {
public:
    void Add(T& item) {
        if (!places.emplace(&item, items.size()).second) return;
        items.push_back(&item);
        ++version;
    }

    void Remove(const T& item) {
        const auto found = places.find(&item);
        if (found == places.end()) return;
        items[found->second] = items.back();
        places[items.back()] = found->second;
        items.pop_back();
        places.erase(found);
        ++version;
    }

    std::span<T* const> Items() const { return items; }
    // Changes whenever the members do.
    unsigned Version() const { return version; }

private:
    std::vector<T*> items;
    // Reuses the map's nodes, so that showing and hiding allocates nothing.
    std::pmr::unsynchronized_pool_resource nodes;
    std::pmr::unordered_map<const T*, std::size_t> places{&nodes};
    unsigned version = 0;
};
