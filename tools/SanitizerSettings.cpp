// Linked into every program of a sanitizer build.

extern "C" {

// The leak checker can only tell a GL driver's own caches from leaks while the driver is loaded.
int dlclose(void* /*library*/) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:libfontconfig\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Both end with a signal, on which a test can still say what led up to the fault.
const char* __asan_default_options() {
    // For some heap layouts the leak checker misjudges a GL driver's thread-local storage and crashes at
    // exit.
    return "abort_on_error=1:intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:abort_on_error=1";
}
}
