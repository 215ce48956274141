// Stands in for the system's folder opener: appends each argument it was given, one a line, to
// the file named by RECORD_ARGS_OUT, so a test sees exactly what arrived.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* out = std::getenv("RECORD_ARGS_OUT");
    if (out == nullptr) return 2;
    std::FILE* file = std::fopen(out, "a");
    if (file == nullptr) return 1;
    for (int i = 1; i < argc; ++i) std::fprintf(file, "%s\n", argv[i]);
    return std::fclose(file) == 0 ? 0 : 1;
}
