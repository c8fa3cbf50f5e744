/// On a desktop, SDL talks to the message bus, whose library keeps memory to the end of the process.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
