// Loaded into the service by starstead-service-load --slow-sync: holds up every disk sync by
// STARSTEAD_SYNC_DELAY_MS, as a disk that other work keeps busy does.
#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <thread>

namespace {

void HoldUp() {
    static const long DELAY = [] {
        const char* setting = std::getenv("STARSTEAD_SYNC_DELAY_MS");
        return setting ? std::atol(setting) : 0L;
    }();
    std::this_thread::sleep_for(std::chrono::milliseconds(DELAY));
}

using Sync = int (*)(int);

int Forward(const char* name, int file) {
    HoldUp();
    return reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name))(file);
}

}  // namespace

extern "C" int fsync(int file) {
    return Forward("fsync", file);
}

extern "C" int fdatasync(int file) {
    return Forward("fdatasync", file);
}
