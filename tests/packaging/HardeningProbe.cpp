// A program on which hardening-check can see what the Release build's flags do: a copy into a
// buffer of known size whose length is known only at run time (checked at run time under
// _FORTIFY_SOURCE), and a stack area whose size is known only at run time (probed page by page
// under -fstack-clash-protection). The program itself need have neither: every copy it makes is
// proved safe when it is compiled, and none of its stack frames is large or of a variable size.

#include <alloca.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    char name[64];
    std::memset(name, 0, static_cast<std::size_t>(argc));
    std::strncat(name, argv[0], sizeof name - 1);
    auto* area = static_cast<char*>(alloca(static_cast<std::size_t>(argc) * 65536));
    std::memcpy(area, name, sizeof name);
    std::puts(area[0] != 0 ? "probe" : "");
    return 0;
}
