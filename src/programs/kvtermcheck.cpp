// A hand check of the terminal console: all 256 characters in a 16 x 16 block in a few
// colours, a framed box, and the name of every key pressed on row 24. F10 ends it; F9
// hands the screen over to a fresh run of itself, which starts from the screen as shown
// ("--adopt FILE" names the saved screen); F7 hands over to a run that ends at once
// ("--adopt FILE --quit"), which must still give the terminal back. "b" sounds a burst of
// ten tones at once (one bell gets through), "B" the data-entry error sequence; with
// "--quiet" first the console makes no sound.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal_console.h"

namespace {

void drawScreen(kv::Console& con) {
    con.setColour(15, 1);
    con.cls();
    con.putText(1, 1, std::string(80, ' '), kv::attributeOf(14, 4));
    con.putText(1, 27, "Terminal check: F10 ends", kv::attributeOf(14, 4));
    for (int code = 0; code < 256; ++code) {
        int row = 3 + code / 16;
        int col = 3 + 2 * (code % 16);
        con.putText(row, col, std::string(1, static_cast<char>(code)), kv::attributeOf(15, 1));
    }
    // Colour samples: every foreground on black, every background, and blinking text.
    for (int fg = 0; fg < 16; ++fg)
        con.putText(3 + fg, 40, "Colour " + std::to_string(fg) + (fg < 10 ? " " : ""),
                    kv::attributeOf(fg, 0));
    for (int bg = 0; bg < 8; ++bg)
        con.putText(3 + bg, 52, " Back " + std::to_string(bg) + " ", kv::attributeOf(bg == 7 ? 0 : 15, bg));
    con.putText(12, 52, " Blinking ", kv::attributeOf(31, 4));
    con.putText(14, 52, "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB", kv::attributeOf(14, 1));
    con.putText(15, 52, "\xBA  Box   \xBA", kv::attributeOf(14, 1));
    con.putText(16, 52, "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC", kv::attributeOf(14, 1));
    con.putText(22, 1, "Ins: cursor shape  Esc: cursor on/off  b/B: bell  F9: hand over  F10: end",
                kv::attributeOf(7, 1));
    con.putText(24, 1, "Key: ", kv::attributeOf(15, 1));
}

struct Options {
    bool quiet = false;
    const char* adopt = nullptr;  // the saved screen to start from
    bool quit = false;
};

Options parseArguments(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--quiet") o.quiet = true;
        if (arg == "--quit") o.quit = true;
        if (arg == "--adopt" && i + 1 < argc) o.adopt = argv[++i];
    }
    return o;
}

// Saves the screen and replaces this process by a new run that adopts it. Returns only
// when that fails.
void handOver(kv::TerminalConsole& con, const Options& options, bool quit) {
    char path[] = "/tmp/kvtermcheck-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) return;
    std::string bytes = con.grid().toBytes();
    bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    close(fd);
    if (written) {
        con.prepareHandOver();
        char self[4096];
        ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        if (n > 0) {
            self[n] = 0;
            std::string adopt = "--adopt", quitFlag = "--quit", quietFlag = "--quiet";
            std::vector<char*> args = {self, adopt.data(), path};
            if (options.quiet) args.push_back(quietFlag.data());
            if (quit) args.push_back(quitFlag.data());
            args.push_back(nullptr);
            execv(self, args.data());
        }
        con.cancelHandOver();
    }
    unlink(path);
}

bool adoptSaved(kv::TerminalConsole& con, const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path);
    kv::ScreenGrid shown;
    if (!shown.fromBytes(bytes)) return false;
    con.adoptScreen(shown);
    return true;
}

}  // namespace

void sound(kv::Console& con, kv::Key key) {
    if (key == kv::Key::character('b'))
        for (int i = 0; i < 10; ++i) con.tone(800, 0);
    if (key == kv::Key::character('B')) {
        con.tone(500, 1);
        for (int i = 0; i < 3; ++i) {
            con.tone(700, 1);
            con.tone(900, 1);
        }
    }
}

int main(int argc, char** argv) {
    Options options = parseArguments(argc, argv);
    kv::TerminalConsole con(kv::TerminalOptions{.sound = !options.quiet});
    if (options.adopt && adoptSaved(con, options.adopt)) {
        if (options.quit) return 0;
        int generation = con.grid().at(25, 78).ch == ' ' ? 1 : con.grid().at(25, 78).ch - '0' + 1;
        con.putText(25, 70, "Adopted " + std::to_string(generation % 10), kv::attributeOf(14, 1));
    } else {
        drawScreen(con);
    }
    con.locate(24, 7);
    while (true) {
        con.setCursorShape(con.insertMode() ? kv::CursorShape::Insert : kv::CursorShape::Overwrite);
        kv::Key key = con.waitKey();
        if (key == kv::keys::F(10)) break;
        if (key == kv::keys::F(9)) handOver(con, options, false);
        if (key == kv::keys::F(7)) handOver(con, options, true);
        sound(con, key);
        if (key == kv::keys::Esc) con.showCursor(!con.cursorVisible());
        std::string text = key.name();
        con.putText(24, 7, std::string(30, ' '), kv::attributeOf(15, 1));
        con.putText(24, 7, text, kv::attributeOf(15, 1));
        con.putText(25, 1, std::string(30, ' '), kv::attributeOf(15, 1));
        con.putText(25, 1, con.insertMode() ? "Insert mode" : "Overwrite mode", kv::attributeOf(15, 1));
        con.locate(24, 7 + static_cast<int>(text.size()));
    }
    return 0;
}
