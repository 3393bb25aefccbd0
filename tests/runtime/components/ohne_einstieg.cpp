// A shared library without registration entry points.
extern "C" __attribute__((visibility("default"))) int Testbibliothek_Version() { return 1; }
