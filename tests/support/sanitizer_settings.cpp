/// On a desktop, SDL talks to the message bus, whose library keeps memory to the end of the process.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

/// The sanitizer guesses the bounds of a loaded library's thread-local storage, such as the graphics driver's. A wrong
/// guess crashes the leak check at the end of the process.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
