#pragma once

#include <cstddef>
#include <cstdio>

namespace quotiva::cli {

// Reads into `puffer` what `datei` has ready, at most `groesse` bytes, with
// the system's read on its descriptor: from a pipe or a terminal that is
// what was written so far (waiting only while there is nothing), from a
// file a whole block. Unlike fread, which waits until the block is full,
// it lets a line be answered as soon as it has arrived. 0 at the end;
// TLesefehler when reading fails. Nothing may have been read from `datei`
// through its stdio buffer before.
std::size_t LiesVerfuegbar(std::FILE* datei, char* puffer, std::size_t groesse);

}  // namespace quotiva::cli
