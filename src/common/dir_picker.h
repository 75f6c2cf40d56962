// The directory picker. `DIRSUB` lists the ordinary files whose names match a DOS
// wildcard pattern (DataPath + "*.RPT", a folder + "KV0RP*.TTL"); `DIRFULL` shows them
// without their extensions, twenty to a page in four columns, in a framed window where
// the operator picks one with the arrow keys and Enter, pages with PgUp/PgDn, or types
// a new name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct Context;
class FileSystem;

// True when `name` matches the DOS wildcard `pattern`, letters compared without regard
// to case: "*" stands for any run of characters, "?" for one character, or for none
// where a part of the name ends (at a "." or at the name's end), so "A?.TXT" matches
// "A.TXT". As on DOS, "NAME." matches a name without extension and "*.*" every name.
bool matchesWildcard(std::string_view pattern, std::string_view name);

// `DIRSUB`: the names of the ordinary files (no folders, no hidden files) of the
// pattern's folder (the part up to its last "/", the current directory when there is
// none) that match its last part. Names are in a stable order: by name without regard to
// case, then as spelled. A missing folder gives no names.
std::vector<std::string> DIRSUB(FileSystem& files, const std::string& pattern);

// Where `DIRFULL` places its window: 0 top left, 1 top right, 2 bottom left, 3 bottom
// right; any other value counts as 0.
struct DirPlace {
    int rowOffset = 0;     // R: 14 for the bottom places
    int columnOffset = 0;  // C: 30 for the right-hand places
};
DirPlace dirPlace(int placeCode);

// `DIRFULL`: the picker over the files matching `pattern`. Returns the chosen name cut at
// its first "." (no extension), or a newly typed name of up to 8 characters (capitals),
// or the `ExitKey` code when the operator left with F1 or pressed Enter with no file to
// choose. The window is closed on the way out.
std::string DIRFULL(Context& ctx, const std::string& pattern, int placeCode);

}  // namespace kv
