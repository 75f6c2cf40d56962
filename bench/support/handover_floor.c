/* The floor of a program hand-over, for the hand-over benchmark: the least work that
 * hands the suite's block and screen from one program to the next and paints the next
 * program's first screen. Linked statically, as plain C.
 *
 *   handover_floor wait BLOCK SCREEN PAINT
 *     reads the block and screen files as they are (the state a program holds), says
 *     "FLOOR-READY", waits for a key; then writes both files as the suite does (a
 *     private temporary file renamed over each) and execs itself as "paint".
 *   handover_floor paint BLOCK SCREEN PAINT
 *     reads the block, the screen and PAINT (the bytes of the first screen) and writes
 *     those bytes to the terminal in one write.
 */
#define _GNU_SOURCE /* mkostemp */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

/* The whole content of `path` in a malloc'd buffer; exits when it cannot be read. */
static char* readFile(const char* path, size_t* size) {
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) exit(3);
    char* bytes = malloc((size_t)st.st_size + 1);
    size_t done = 0;
    while (done < (size_t)st.st_size) {
        ssize_t n = read(fd, bytes + done, (size_t)st.st_size - done);
        if (n <= 0) exit(3);
        done += (size_t)n;
    }
    close(fd);
    *size = done;
    return bytes;
}

static void writeAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, bytes, size);
        if (n <= 0) exit(4);
        bytes += n;
        size -= (size_t)n;
    }
}

/* Replaces `path` whole, as the suite writes its private files. */
static void writePrivate(const char* path, const char* bytes, size_t size) {
    char temp[4096];
    snprintf(temp, sizeof temp, "%s.XXXXXX", path);
    int fd = mkostemp(temp, O_CLOEXEC);
    if (fd < 0) exit(4);
    writeAll(fd, bytes, size);
    if (close(fd) != 0 || rename(temp, path) != 0) exit(4);
}

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    size_t blockSize, screenSize;
    char* block = readFile(argv[2], &blockSize);
    char* screen = readFile(argv[3], &screenSize);
    if (strcmp(argv[1], "paint") == 0) {
        size_t paintSize;
        char* paint = readFile(argv[4], &paintSize);
        writeAll(1, paint, paintSize);
        return 0;
    }
    struct termios mode;
    if (tcgetattr(0, &mode) == 0) {
        cfmakeraw(&mode);
        tcsetattr(0, TCSANOW, &mode);
    }
    writeAll(1, "FLOOR-READY", 11);
    char key;
    if (read(0, &key, 1) != 1) return 5;
    writePrivate(argv[3], screen, screenSize);
    writePrivate(argv[2], block, blockSize);
    char* next[] = {argv[0], "paint", argv[2], argv[3], argv[4], NULL};
    execv(argv[0], next);
    return 6;
}
