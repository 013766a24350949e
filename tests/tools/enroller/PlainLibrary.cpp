// A shared library that is no component library: it names nothing.
extern "C" __attribute__((visibility("default"))) int plain_library_answer() {
    return 42;
}
