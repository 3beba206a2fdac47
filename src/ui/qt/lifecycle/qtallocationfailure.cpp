// Every allocation of the process, the libraries' included, passes here on its way to the C
// library's allocator. Where the allocator has nothing left to give, the program ends at once
// with its line: the C libraries under Qt (GLib, fontconfig, libxcb) and parts of Qt itself
// would abort on a null pointer or go on with it into a crash and a core.
//
// Linked into the program alone; under AddressSanitizer its own allocator stands here.
#include "ui/qt/lifecycle/qtoutofmemory.h"

#include <cerrno>
#include <cstddef>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZR_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) ||                         \
    __has_feature(thread_sanitizer)
#define ZR_OWN_ALLOCATOR 1
#endif
#endif

#ifndef ZR_OWN_ALLOCATOR

extern "C" {

// The C library's allocator under its own names.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);

namespace {

void* given(void* block) {
    if (!block)
        ui::endForWantOfMemory();
    return block;
}

bool isAnAlignment(std::size_t alignment) {
    return alignment != 0 && (alignment & (alignment - 1)) == 0;
}

} // namespace

void* malloc(std::size_t size) {
    return given(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) {
    std::size_t bytes = 0;
    // An overflowing size is the caller's to handle, as the C library's own does.
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return given(__libc_calloc(count, size));
}

void* realloc(void* block, std::size_t size) {
    void* moved = __libc_realloc(block, size);
    // A block resized to nothing is freed.
    if (block && size == 0)
        return moved;
    return given(moved);
}

void* reallocarray(void* block, std::size_t count, std::size_t size) {
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, bytes);
}

void free(void* block) {
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size) {
    if (!isAnAlignment(alignment)) {
        errno = EINVAL;
        return nullptr;
    }
    return given(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    if (!isAnAlignment(alignment) || alignment % sizeof(void*) != 0)
        return EINVAL;
    *block = given(__libc_memalign(alignment, size));
    return 0;
}

void* valloc(std::size_t size) {
    return given(__libc_memalign(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), size));
}

void* pvalloc(std::size_t size) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return given(__libc_memalign(page, (size + page - 1) / page * page));
}

} // extern "C"

#endif
