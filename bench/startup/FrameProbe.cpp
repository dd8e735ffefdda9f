// Preloaded into a program under measurement (LD_PRELOAD=libkorvane_frame_probe.so): writes
// the wall-clock time of every image the program sends to the X server, in nanoseconds,
// one line each, to the file named by KORVANE_FRAME_LOG. scripts/measure-startup.sh reads
// them to find when the first frame has settled. The X calls are passed on unchanged.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// What the X calls return (a request's sequence number), laid out as libxcb has it.
struct Cookie {
    unsigned int sequence;
};

void stamp() {
    static const int fd = [] {
        const char* path = std::getenv("KORVANE_FRAME_LOG");
        return path != nullptr ? ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    if (fd < 0) return;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
    if (n > 0) (void)!::write(fd, line, static_cast<std::size_t>(n));
}

// The real function, from the library that defines it (the X libraries come with the
// platform plugin, loaded with local symbols, where RTLD_NEXT does not look).
template <class F>
F next(const char* library, const char* name) {
    void* f = dlsym(RTLD_NEXT, name);
    if (f == nullptr) {
        if (void* lib = dlopen(library, RTLD_LAZY)) f = dlsym(lib, name);
    }
    if (f == nullptr) std::abort();
    return reinterpret_cast<F>(f);
}

}  // namespace

extern "C" {

// A frame pushed through shared memory.
Cookie xcb_shm_put_image(void* c, std::uint32_t drawable, std::uint32_t gc, std::uint16_t totalWidth,
                         std::uint16_t totalHeight, std::uint16_t srcX, std::uint16_t srcY, std::uint16_t srcWidth,
                         std::uint16_t srcHeight, std::int16_t dstX, std::int16_t dstY, std::uint8_t depth,
                         std::uint8_t format, std::uint8_t sendEvent, std::uint32_t shmseg, std::uint32_t offset) {
    static const auto real = next<decltype(&xcb_shm_put_image)>("libxcb-shm.so.0", "xcb_shm_put_image");
    stamp();
    return real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY, depth, format,
                sendEvent, shmseg, offset);
}

// A frame pushed over the connection.
Cookie xcb_image_put(void* c, std::uint32_t drawable, std::uint32_t gc, void* image, std::int16_t x, std::int16_t y,
                     std::uint8_t leftPad) {
    static const auto real = next<decltype(&xcb_image_put)>("libxcb-image.so.0", "xcb_image_put");
    stamp();
    return real(c, drawable, gc, image, x, y, leftPad);
}

// A frame copied from a server-side buffer onto the window.
Cookie xcb_copy_area(void* c, std::uint32_t src, std::uint32_t dst, std::uint32_t gc, std::int16_t srcX,
                     std::int16_t srcY, std::int16_t dstX, std::int16_t dstY, std::uint16_t width,
                     std::uint16_t height) {
    static const auto real = next<decltype(&xcb_copy_area)>("libxcb.so.1", "xcb_copy_area");
    stamp();
    return real(c, src, dst, gc, srcX, srcY, dstX, dstY, width, height);
}

}  // extern "C"
