// dorvessa-clubgen <folder>: writes the initial club files Dorvessa4.clb and Dorvessa4.net
// into the folder (the build's data folder).
#include <cstdio>
#include <string>

#include "UClubFile.h"
#include "UClubSeed.h"
#include "URecordFiles.h"
#include "URecordText.h"

int main(int argc, char** argv) {
  using namespace dorvessa;
  if (argc != 2) {
    std::fprintf(stderr, "usage: dorvessa-clubgen <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  for (const bool network : {false, true}) {
    const std::string path =
        folder + "/" + std::string(network ? NetClubFileName : LocalClubFileName);
    if (!MakeFolders(folder) || !WriteFileAtomic(path, JoinLines(InitialClubLines(network)))) {
      std::fprintf(stderr, "dorvessa-clubgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
