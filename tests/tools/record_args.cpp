// Stands in for the system's folder opener: writes each argument it was given, one a line, to
// the file named by RECORD_ARGS_OUT, so a test sees exactly what arrived. The lines are written
// aside and moved there whole, so a reader never sees a file this program is still writing.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

int main(int argc, char** argv) {
    const char* out = std::getenv("RECORD_ARGS_OUT");
    if (out == nullptr) return 2;
    const std::string aside = std::string(out) + "." + std::to_string(::getpid());
    std::FILE* file = std::fopen(aside.c_str(), "w");
    if (file == nullptr) return 1;
    for (int i = 1; i < argc; ++i) std::fprintf(file, "%s\n", argv[i]);
    if (std::fclose(file) != 0) return 1;
    return std::rename(aside.c_str(), out) == 0 ? 0 : 1;
}
