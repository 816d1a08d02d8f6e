// A tiny shared library for the library-version test: built once with a version in its file
// name (libvexa_test_versioned.so.1.2.3) and once without.
extern "C" int vexaTestLibraryAnswer() { return 42; }
