// For large blocks whose memory must go back to the system when they are freed, where the heap would hold on to it.
#pragma once

#include <cstddef>
#include <new>

#include <sys/mman.h>

// A page costs nothing until it is written to.
template <class T>
struct PageAllocator {
    using value_type = T;

    T* allocate(std::size_t count) {
        void* pages = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) throw std::bad_alloc();
        return static_cast<T*>(pages);
    }

    void deallocate(T* pages, std::size_t count) { munmap(pages, count * sizeof(T)); }

    bool operator==(const PageAllocator&) const = default;
};
