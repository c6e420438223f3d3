// Linked into the test programs that host the browser engine. The engine's own code frees
// some objects with a sized delete of another type than it allocated; AddressSanitizer is
// told to let that pass here, while ASAN_OPTIONS from the environment still apply.
extern "C" __attribute__((used)) const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
