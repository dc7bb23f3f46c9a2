// A second program on the same archive, for the tests that run two at once. It works through the
// program's own archive code:
//   archive_worker FOLDER append FIRST COUNT   appends persons named PERSONA<FIRST> onwards
//   archive_worker FOLDER delete COUNT         deletes the first record COUNT times
//   archive_worker FOLDER hold                 takes the archive's lock, writes "held" on its
//                                              output and keeps the lock until its input ends,
//                                              or for a minute at most
// and ends with 0 when every operation reported success.
#include "archive/ArchiveEditor.h"
#include "archive/ArchiveFile.h"
#include "support/FixedArchiveLocation.h"

#include <QString>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const auto usage = [] {
        std::fprintf(stderr, "usage: archive_worker FOLDER append FIRST COUNT | FOLDER delete COUNT | FOLDER hold\n");
        return 2;
    };
    if (argc < 3) {
        return usage();
    }
    FixedArchiveLocation location(QString::fromLocal8Bit(argv[1]));
    // Two programs working at once on a loaded machine may wait for each other longer than a
    // user would; the tests count records, not seconds.
    location.setLockWait(std::chrono::minutes(1));
    if (argc == 3 && std::strcmp(argv[2], "hold") == 0) {
        const std::unique_ptr<FileLock> held = ArchiveFile(location).lock();
        if (!held) {
            std::fprintf(stderr, "lock failed\n");
            return 1;
        }
        std::printf("held\n");
        std::fflush(stdout);
        pollfd input { .fd = STDIN_FILENO, .events = POLLIN, .revents = 0 };
        char byte = 0;
        while (::poll(&input, 1, 60000) > 0 && ::read(STDIN_FILENO, &byte, 1) > 0) { }
        return 0;
    }
    if (argc < 4) {
        return usage();
    }
    ArchiveEditor editor(location);
    if (std::strcmp(argv[2], "append") == 0 && argc == 5) {
        const int first = std::atoi(argv[3]);
        const int count = std::atoi(argv[4]);
        for (int i = first; i < first + count; ++i) {
            PersonTexts texts;
            texts[RubricaRecord::Cognome] = QStringLiteral("PERSONA%1").arg(i);
            editor.clear();
            if (editor.save(texts).outcome != ArchiveEditor::Saved::Appended) {
                std::fprintf(stderr, "append %d failed\n", i);
                return 1;
            }
        }
        return 0;
    }
    if (std::strcmp(argv[2], "delete") == 0) {
        const int count = std::atoi(argv[3]);
        for (int i = 0; i < count; ++i) {
            if (editor.showFirst() != ArchiveEditor::Navigated::Record || !editor.deleteCurrent().deleted) {
                std::fprintf(stderr, "deletion %d failed\n", i);
                return 1;
            }
        }
        return 0;
    }
    return usage();
}
