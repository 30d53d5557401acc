// Run files, the deck preprocessor, the record reader and the deck readers.
#pragma once

#include <string>
#include <string_view>

#include "common/keywords.h"
#include "common/state.h"

namespace zav {

// Opens the scratch tapes (units 7, 8) and names.dat (2), reads the run's file
// names (asking on the console when names.dat is short), then opens the deck (4),
// the report (16) and the plot data (6), which replace the earlier files only
// when their units are closed, not when they are discarded, and the fourth
// file (9). False when a file the run needs cannot be opened: a deck that
// cannot be read, or names that would overwrite it, are told in the report
// (on stderr when there is none); a file the run cannot write (or names.dat,
// when nothing named the files) is noted in the run's file failures.
bool OPEN_RUN_FILES(EngineState& s);

// How a run ended, for the files it leaves: a completed run replaces the
// report and the plot data; one without a result (stopped, its input refused,
// or its analysis failed numerically) only the report, which says why; one
// that could not write a file of its own neither.
enum class RunEnd { completed, no_result, file_failure };
// Closes units 7, 8, 2, 4, 16, 6, 9 in this order, the report and the plot
// data written out before either replaces an earlier file. False when one of
// them could not be written (noted in the run's file failures; the earlier
// files then stay).
bool CLOSE_RUN_FILES(EngineState& s, RunEnd end);

// A file that could not be read or written, noted among the run's file
// failures as one line that names it and gives the system's reason.
void note_file_failure(EngineState& s, const io::FileFailure& f);
// The lines of the run's file failures on stderr and in "run-failure.txt" in
// the current folder; forget_file_failures removes that file of an earlier
// run.
void tell_file_failures(const EngineState& s);
void forget_file_failures();

// Turns the deck on the input unit into one token per record on TAPE7 (through
// TAPE8) and makes TAPE7 the input unit.
void PREPROCESS_DECK(EngineState& s);

// The four characters of a keyword.
std::string_view KEYWORD_TABLE(Keyword k);
// The keyword a word starts with (its first four characters, blank-padded), or
// Keyword::none.
Keyword keyword_of(const std::string& word);

// mode 1: one number into value; mode -1: one word (4 characters) into word;
// mode 0: step back one record; mode > 1: message and step back; mode < -1: the
// first character of the next record as the word. status: 1 normal, -1 text met
// in a number field (s.reader.keyword tells which keyword, if any), 0 end
// of the deck (in word mode and in number mode).
void READIT(EngineState& s, int mode, real& value, std::string& word, int& status);
// The keyword of a word, or Keyword::none (reported) when it is none.
void FIND_KEYWORD(EngineState& s, const std::string& word, Keyword& index);
// The next word of the deck.
void READ_WORD(EngineState& s, std::string& word, int& status);

// x rounded to the nearest integer, halves away from zero; values beyond the
// integer range give its ends, NaN gives 0.
int NEAREST_INT(real x);

// Defaults of a run.
void INIT_DEFAULTS(EngineState& s);
// Reads the deck keyword by keyword until RUN, STOP or its end; stop := 1 at
// STOP and at the end.
void READ_DECK(EngineState& s, int& stop);
// Raises FATAL_INPUT_FLAG when the deck left out what the analysis needs.
void CHECK_INPUT_COMPLETE(EngineState& s);

// Report heading, title, gravity and unit labels.
void READ_TITLE(EngineState& s);
void READ_GRAVITY(EngineState& s);
void SET_UNIT_LABELS(EngineState& s);
// The banner, then the heading of the data echo (with the file names) or of
// the results.
enum class Heading { data_echo, results };
void WRITE_HEADING(EngineState& s, Heading heading);
void WRITE_BANNER(EngineState& s);

// The FOUN section and its parts.
void READ_FOUNDATION(EngineState& s);
void READ_GEOMETRY(EngineState& s);
void READ_MASS(EngineState& s);
void READ_FOUNDATION_CONSTANTS(EngineState& s);
void READ_ELEMENTS(EngineState& s);
void READ_BATTER(EngineState& s);

// The SOIL section and its parts.
void READ_SOIL(EngineState& s);
void SOLCST(EngineState& s);
void READ_SOIL_BELOW(EngineState& s);
void READ_EMBEDMENT(EngineState& s);

// The LOAD section and its data.
void READ_LOAD(EngineState& s);
void READ_LOAD_DATA(EngineState& s);

}  // namespace zav
