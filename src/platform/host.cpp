/*
 * Keeps the facility set that the platform layer reads through CurrentHost. There is a
 * process-wide copy that starts as the real implementations and is overlaid by ScopedHost, and a
 * per-thread pointer set by ScopedThreadHost that wins over it while set. Overlays copy only
 * non-null pointers, so an installer can replace one facility and keep the rest.
 */
#include "platform/host.h"

namespace morvek::platform {
namespace {

Host& RealHost() {
    static StderrMessageSink messages;
    static QtSettings settings;
    static ProcessEnvironment environment;
    static ProcMountTable mounts;
    static PosixSystemInfo system;
    static GioDesktopApplications desktop;
    static PosixPrograms programs;
    static Host host{&messages, &settings, &environment, &mounts, &system, &desktop, &programs};
    return host;
}

Host& Installed() {
    // This is a copy, so overlays change it while RealHost stays the untouched default. Nested
    // ScopedHost objects must end in reverse order, since each destructor restores the whole set
    // it saw.
    static Host host = RealHost();
    return host;
}

thread_local const Host* threadHost = nullptr;

template <typename T>
void Overlay(T*& target, T* source) {
    if (source) {
        target = source;
    }
}

void OverlayAll(Host& target, const Host& source) {
    Overlay(target.messages, source.messages);
    Overlay(target.settings, source.settings);
    Overlay(target.environment, source.environment);
    Overlay(target.mounts, source.mounts);
    Overlay(target.system, source.system);
    Overlay(target.desktop, source.desktop);
    Overlay(target.programs, source.programs);
}

} // namespace

const Host& CurrentHost() {
    return threadHost ? *threadHost : Installed();
}

ScopedHost::ScopedHost(const Host& host) : previous(Installed()) {
    OverlayAll(Installed(), host);
}

ScopedHost::~ScopedHost() {
    Installed() = previous;
}

ScopedThreadHost::ScopedThreadHost(const Host& host) : own(CurrentHost()), previous(threadHost) {
    OverlayAll(own, host);
    threadHost = &own;
}

ScopedThreadHost::~ScopedThreadHost() {
    threadHost = previous;
}

} // namespace morvek::platform
