// Holds a set of precompiled headers (vernubo_header_set in CMakeLists.txt); it compiles nothing of its own.
