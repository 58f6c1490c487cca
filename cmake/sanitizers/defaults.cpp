// Linked into every program and test of a sanitizer build. Leak checks
// stay off: Qt keeps its offscreen screen, and the QML engine the objects it owns,
// until the process ends without freeing them, so every process would report them.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
