/*
 * Takes the version text from the shared block and either writes it to the reply file or shows it
 * in a window until a key is pressed, then starts KV0000. The reply slot is tested first, so that
 * path returns before any console call.
 */
#include "outside/version_poll.h"

#include "outside/suite_programs.h"

namespace kv {

void VersionPoll::run(Context& ctx) {
    if (auto reply = ctx.state.slot(slots::VersionReply)) {
        ctx.files.replaceContent(*reply, ctx.state.ProgramVersion + "\n");
        return;
    }
    if (ctx.state.MenuMarker != 2) return;
    ctx.state.RunRequest.clear();  // the menu must not start a program into another poll
    Console& con = ctx.console;
    std::string version = ctx.state.ProgramVersion.empty() ? std::string("(none given)") : ctx.state.ProgramVersion;
    ctx.windows.open(con.grid(), ctx.state, InteriorRect{10, 22, 14, 57}, " Version ", " Press any key ");
    std::uint8_t inside = ctx.windows.top().interiorAttr;
    con.putText(11, 24, "Program version", inside);
    // The bright form of the normal foreground: 7 becomes 15.
    con.putText(11, 41, version, attributeOf(int(ctx.state.NormalFg) + 8, int(ctx.state.NormalBg)));
    con.putText(13, 24, "KV back office suite", inside);
    con.showCursor(false);
    con.waitKey();
    ctx.windows.close(con.grid());
    ctx.startProgram("KV0000");
}

}  // namespace kv
