// Linked into every program of the sanitized build.
extern "C" {

/// Keeps the graphics driver loaded to the end: LeakSanitizer would take the globals of an unloaded one for leaks.
int dlclose(void* /*library*/) {
    return 0;
}

/// D-Bus, which SDL opens under X11, keeps its connections until the process ends.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
