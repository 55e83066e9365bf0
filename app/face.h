// The windows' library (libhelvarin-face.so): the program's windows and the
// runs that draw (--plot, --sheet), with Qt Widgets, Gui and PrintSupport.
// The executable, which needs QtCore alone, loads it only when a run needs it
// (app/face_loader.h) and hands it the run from the start.
#pragma once

// The windows' half of main, given the arguments main received; the exit
// code. The library makes the program's start again itself (app/start.h):
// its own copy of the ground under it holds the language and the locale.
extern "C" __attribute__((visibility("default"))) int helvarin_face_main(int argc, char** argv);
using FaceMain = int (*)(int argc, char** argv);
inline constexpr const char* kFaceMainName = "helvarin_face_main";
