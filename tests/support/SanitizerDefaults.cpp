// Part of every program of a sanitizer build.

// GCC 12's runtime guesses the extent of a loaded library's thread-local block from its address. With the GL
// driver's it sometimes guesses wrong, and the leak check then crashes.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
