// One complete run of the engine on the files named in names.dat.
#pragma once

#include "common/state.h"

namespace zav {

// Engine status: 0 analysis completed, 2 stopped by STOP or the end of the deck,
// 3 fatal error in the input data or a numerical failure of the analysis (the
// state and the report's closing block tell which), 4 a file of the run could
// not be opened, read or written (the earlier report and plot data stay as
// they were; the failed files are told on stderr and in "run-failure.txt").
inline constexpr int status_completed = 0;
inline constexpr int status_stopped = 2;
inline constexpr int status_fatal = 3;
inline constexpr int status_file_failure = 4;

int IZAVIK(EngineState& s);

}  // namespace zav
