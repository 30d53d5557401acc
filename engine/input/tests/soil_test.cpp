// The SOIL section through whole runs: the soil constants of every foundation
// type, the soil below, the side layers of a pile cap, messages and limits.
#include <gtest/gtest.h>

#include "input/tests/run_deck.h"

namespace zav::testing {
namespace {

// A half-space foundation with a 2.5 circular footing, mass and constants: the least a SOIL
// section needs ahead of it. The message rows reuse it as well.
const Lines half_space = {"GRAVITY=9.8", "FOUNDATION=HALF-SPACE",   "CIRCULAR=2.5",
                          "MASS ",       "100 175 175 312.5 0 0 0", "CONSTANTS ",
                          "0 0 0.75 "};
// A stratum foundation. Its SOIL section takes one set of constants without a layer number and
// reads no BELOW line.
const Lines stratum = {"GRAVITY=9.8",   "FOUNDATION=STRATUM", "CIRCULAR=2", "MASS ",
                       "1 1 1 1 0 0 0", "CONSTANTS ",         "0 0 0 1 10 "};

// The foundation read without echo, the soil section with echo.
Lines quiet(const Lines& foundation) { return Lines{"NOECHO"} + foundation + Lines{"ECHO"}; }

// A column of `elements` multilayer elements, without echo.
Lines multilayer(int elements) {
  // The LAYER count equals the element count, and a SOIL section may name no more adjacent layers
  // than that: the AdjacentLayersBeyondTheColumn row asks for 3 in a column of 2 and is refused.
  Lines d = {"NOECHO",
             "GRAVITY=9.8",
             "FOUNDATION=MULTILAYER",
             "CIRCULAR=1",
             "MASS ",
             "1 1 1 1 0 0 0",
             "LAYER=" + std::to_string(elements),
             "CONSTANTS ",
             "0 0 0 10 24 ",
             "0 0.25 0.02 0.6 2.5E7",
             "ELEMENT"};
  // One element row per layer, numbered 1 to elements, all with the same section values.
  for (int k = 1; k <= elements; ++k) d.push_back(std::to_string(k) + " 1 1 1 3.14 0.785 0.785 1.57");
  return d + Lines{"FLOATING", "ECHO"};
}

// The echo of BELOW=300 20 0.33 0.05: velocity in E format, weight with four decimals, ratio and
// damping with three. Any deck that expects this header must use those four values.
const Lines below_header = {"", " SHEAR WAVE    UNIT    POISSON'S   MATERIAL",
                            "  VELOCITY    WEIGHT     RATIO     DAMPING", "    m/s      kN/m**3 ",
                            "  3.00E+02     20.0000   0.330     0.050"};

// With WEAK, a half-space side-layer row has ten values: number, thickness, velocity, unit weight,
// Poisson's ratio and damping, then the weakened zone's shear-modulus ratio, Poisson's ratio,
// damping and thickness.
TEST_F(DeckRun, HalfSpaceSoilHasSideLayersWithAWeakenedZone) {
  EXPECT_EQ(run(quiet(half_space) + Lines{"SOIL ", "WEAK ", "CONSTANTS=2", "1 1 200 18 0.35 0.05 0.5 0.35 0.1 0.1",
                                          "2 1.5 250 19 0.3 0.04 1 0.3 0.08 0.1", "BELOW=300 20 0.33 0.05", "STOP"}),
            2);
  // The report runs through the side layers, then the weakened-zone ratios, then the half-space
  // soil below. Layer 2's ratio of 1 still gets its own row in the ratio table.
  EXPECT_EQ(report,
            (Lines{"", "", " SOIL CONSTANTS  NUMBER OF SIDE LAYERS -   2", "",
                   " LAYER  LAYER  SHEAR WAVE   UNIT   POISSON'S  MATERIAL",
                   "  NO.   DEPTH   VELOCITY   WEIGHT    RATIO     DAMPING",
                   "   1     1.000   200.000     18.000    0.350     0.050",
                   "   2     1.500   250.000     19.000    0.300     0.040", "", "",
                   " NONLINEARITY OF SOIL (WEAKENED ZONE)", "", " LAYER  SHEAR MODULUS  ", "  NO.   RATIO          ",
                   "   1       0.500", "   2       1.000", "", "", " HALF-SPACE SOIL"} +
             below_header + stop_block));
  const auto& soil = s->soil;
  EXPECT_EQ(soil.SIDE_COUNT, 2);
  EXPECT_FLOAT_EQ(soil.SIDE_LAYERS(2).thickness, 1.5f);
  // Layer 1 keeps the 0.1 from its last column, while layer 2, given the same 0.1, stores 0, as
  // the next check shows.
  EXPECT_FLOAT_EQ(soil.SIDE_LAYERS(1).weak_thickness, 0.1f);
  EXPECT_FLOAT_EQ(soil.SIDE_LAYERS(1).weak_damping, 0.1f);
  // A shear-modulus ratio of 1 leaves the layer without a weakened zone.
  EXPECT_EQ(soil.SIDE_LAYERS(2).weak_thickness, 0.0f);
  EXPECT_FLOAT_EQ(soil.BELOW.Vs, 300.0f);
  EXPECT_FLOAT_EQ(soil.BELOW.nu, 0.33f);
  // The WEAK keyword in this deck leaves WEAK_ZONE at 1.
  EXPECT_EQ(s->switches.WEAK_ZONE, 1);
}

// Six-value rows without WEAK still fill the weak fields: ratio 1, thickness 0, and the layer's
// own Poisson's ratio and damping. No nonlinearity block is printed.
TEST_F(DeckRun, WithoutAWeakenedZoneEveryLayerKeepsItsOwnSoil) {
  run(quiet(half_space) + Lines{"SOIL ", "CONSTANTS=1", "1 1 200 18 0.35 0.05", "BELOW=300 20 0.33 0.05", "STOP"});
  const SoilLayer& l = s->soil.SIDE_LAYERS(1);
  EXPECT_EQ(l.weak_ratio, 1.0f);
  EXPECT_EQ(l.weak_nu, l.nu);
  EXPECT_EQ(l.weak_damping, l.damping);
  EXPECT_EQ(l.weak_thickness, 0.0f);
  EXPECT_EQ(s->switches.WEAK_ZONE, 0);
  EXPECT_FALSE(HasBlock(report, {" NONLINEARITY OF SOIL (WEAKENED ZONE)"}));
}

// Pile layers have no thickness column, so a WEAK row has nine values: number, the four constants,
// weak ratio, weak Poisson's ratio, weak damping and weak thickness. With SIDE-CAP ahead of
// EMBEDDED, each embedded row has ten values, like a half-space row.
TEST_F(DeckRun, PileSoilWithSideCapAndEmbedment) {
  EXPECT_EQ(run(pile_deck(2, 1,
                          {"FLOATING", "ECHO", "SOIL ", "WEAK", "CONSTANTS", "1 100 18 0.4 0.05 0.7 0.4 0.1 1",
                           "2 150 19 0.35 0.05 1 0.35 0.1 1", "BELOW=300 20 0.33 0.05", "SIDE-CAP", "EMBEDDED", "2 ",
                           "1 0.5 80 17 0.4 0.05 0.5 0.4 0.1 0.1", "2 0.5 90 17 0.4 0.05 0.6 0.4 0.1 0.1", "STOP"})),
            2);
  // The pile report prints a units line, the ratio table for both layers and the soil below the
  // pile, then the embedded and side-cap tables. The embedded velocities show two decimals, where
  // the other tables show three.
  EXPECT_EQ(report, (Lines{"",
                           "",
                           " SOIL CONSTANTS",
                           "",
                           " LAYER  SHEAR WAVE    UNIT   POISSONS  MATERIAL",
                           "  NO.    VELOCITY    WEIGHT    RATIO    DAMPING",
                           blanks(13) + "m/s " + blanks(4) + "kN/m**3 ",
                           "   1      100.000      18.000   0.400     0.050",
                           "   2      150.000      19.000   0.350     0.050",
                           "",
                           "",
                           " NONLINEARITY OF SOIL (WEAKENED ZONE)",
                           "",
                           " LAYER  SHEAR MODULUS  ",
                           "  NO.   RATIO          ",
                           "   1       0.700",
                           "   2       1.000",
                           "",
                           "",
                           " SOIL BELOW PILE"} +
                     below_header +
                     Lines{"",
                           "",
                           " EMBEDDED OPTION",
                           stars(15),
                           "",
                           " NUMBER OF SIDE LAYERS  -    2",
                           "",
                           " LAYER  THICKNESS  SHEAR WAVE   UNIT    POISSONS  MATERIAL",
                           "  NO.    OF LAYER   VELOCITY   WEIHT    RATIO     DAMPING",
                           "   1      0.500     80.00      17.000    0.400     0.050",
                           "   2      0.500     90.00      17.000    0.400     0.050",
                           "",
                           "",
                           " SIDE-CAP (WEAKENING) OF SIDE LAYERS",
                           stars(36),
                           "",
                           " LAYER  SHEAR MODULUS  ",
                           "  NO.       RATIO        ",
                           "   1       0.500",
                           "   2       0.600"} +
                     stop_block));
  const auto& soil = s->soil;
  EXPECT_EQ(soil.LAYER_COUNT, 2);
  // The last column of pile layer 1, which is 1, becomes its weak thickness. Layer 2 has ratio 1
  // and so stores 0, the same rule as for side layers.
  EXPECT_FLOAT_EQ(soil.LAYERS(1).weak_thickness, 1.0f);
  EXPECT_EQ(soil.LAYERS(2).weak_thickness, 0.0f);
  EXPECT_EQ(soil.SIDE_COUNT, 2);
  // Taken from the seventh value of embedded row 2; the side-cap table prints it as 0.600.
  EXPECT_FLOAT_EQ(soil.SIDE_LAYERS(2).weak_ratio, 0.6f);
  EXPECT_FLOAT_EQ(soil.SIDE_LAYERS(2).Vs, 90.0f);
  EXPECT_EQ(s->switches.SIDE_CAP, 1);
  EXPECT_EQ(s->switches.EMBEDMENT, 1);
}

// The first run is a stratum and the second a parabolic pile with one layer. Both print the same
// dotted block of four constants.
TEST_F(DeckRun, StratumAndParabolicPileSoilAreOneSetOfConstants) {
  EXPECT_EQ(run(quiet(stratum) + Lines{"SOIL ", "CONSTANTS ", "200 18 0.35 0.05", "STOP"}), 2);
  // Shared by both runs; the pile run adds four weak lines and then its soil below.
  const Lines constants = {"",
                           "",
                           " SOIL CONSTANTS",
                           "",
                           " SHEAR WAVE VELOCITY  ...........   200.00000 m/s ",
                           " UNIT WEIGHT  ...................    18.00000 kN/m**3 ",
                           " POISSONS RATIO  ................     0.35000",
                           " MATERIAL DAMPING  ..............     0.05000"};
  // For the stratum, this block is the whole report before the stop block, because no BELOW is
  // read.
  EXPECT_EQ(report, constants + stop_block);
  EXPECT_FLOAT_EQ(s->soil.STRATUM.Vs, 200.0f);
  EXPECT_FLOAT_EQ(s->soil.STRATUM.damping, 0.05f);

  // One soil row of eight values without a layer number: the four constants, then weak ratio, weak
  // Poisson's ratio, weak damping and weak thickness ratio.
  EXPECT_EQ(run({"NOECHO",
                 "GRAVITY=9.8",
                 "FOUNDATION=PILE",
                 "CIRCULAR=1",
                 "MASS ",
                 "1 1 1 1 0 0 0",
                 "PARABOLIC",
                 "FIXED=1",
                 "1 0 0 ",
                 "CONSTANTS ",
                 "0 0 0 10 24 ",
                 "0 0.25 0.02 0.6 2.5E7",
                 "ELEMENT",
                 "0.3 0.3 0.2827 0.00636 0.00636 0.0127",
                 "FLOATING",
                 "ECHO",
                 "SOIL ",
                 "WEAK",
                 "CONSTANTS",
                 "200 18 0.35 0.05 0.5 0.35 0.1 1",
                 "BELOW=300 20 0.33 0.05",
                 "STOP"}),
            2);
  // Only a block is checked, because the pile run also echoes its soil below.
  EXPECT_TRUE(HasBlock(
      report,
      constants + Lines{" WEAK SHEAR RATIO  ..............     0.50000", " WEAKPOISSONS RATIO  ..........     0.35000",
                        " WEAK MATERIAL DAMPING  .........     0.10000",
                        " WEAK THICKNESS RATIO  ..........     1.00000", "", "", " SOIL BELOW PILE"}));
  // The single row is stored as layer 1 of LAYERS, with its thickness ratio as weak_thickness.
  EXPECT_EQ(s->soil.LAYER_COUNT, 1);
  EXPECT_FLOAT_EQ(s->soil.LAYERS(1).weak_thickness, 1.0f);
}

// Eight elements: the first three are adjacent layers with nine values each under WEAK. The other
// five lie below the foundation and have seven values, the last two being the in/out shear-modulus
// and damping ratios.
TEST_F(DeckRun, MultilayerColumnHasAdjacentLayersAndTheSoilBelowTheFoundation) {
  Lines soil = {"SOIL ", "WEAK ", "CONSTANTS=3"};
  for (int k = 1; k <= 3; ++k) soil.push_back(std::to_string(k) + " 150 18 0.35 0.05 0.8 0.35 0.1 1");
  for (int k = 4; k <= 8; ++k) soil.push_back(std::to_string(k) + " 300 20 0.33 0.05 0.5 0.8");
  EXPECT_EQ(run(multilayer(8) + soil + Lines{"BELOW=400 21 0.3 0.04", "STOP"}), 2);
  // The first adjacent row as echoed, with three decimals for velocity and weight.
  const std::string adjacent = "   1      150.000      18.000   0.350     0.050";
  EXPECT_TRUE(HasBlock(
      report, {"", "", " SOIL CONSTANTS", " NUMBER OF ADJACENT LAYERS -    3", "",
               " LAYER  SHEAR WAVE    UNIT   POISSONS  MATERIAL", "  NO.    VELOCITY    WEIGHT    RATIO    DAMPING",
               blanks(13) + "m/s " + blanks(4) + "kN/m**3 ", adjacent}));
  Lines below = {"",
                 "",
                 " SOIL PROPERTIES BELOW FOUNDATION",
                 "",
                 " LAYER  SHEAR WAVE   UNIT   POISSON'S  MATERIAL  SHEAR MODULUS  DAMPING RATIO",
                 "  NO.    VELOCITY   WEIGHT    RATIO     DAMPING  RATIO(IN/OUT)      (IN/OUT)"};
  // Each below-foundation row prints its 0.5 and 0.8 under the two ratio columns.
  for (int k = 4; k <= 8; ++k) {
    below.push_back("   " + std::to_string(k) +
                    "     300.000     20.000   0.330     0.050        0.500          0.800");
  }
  // The below-foundation table comes directly before the soil below the multilayer system.
  EXPECT_TRUE(HasBlock(report, below + Lines{"", "", " SOIL BELOW MULTILAYER SYSTEM"}));
  // The weakened-zone table lists only the three adjacent layers, each at 0.8, and is followed
  // directly by the below-foundation table.
  EXPECT_TRUE(HasBlock(report, {"  NO.   RATIO          ", "   1       0.800", "   2       0.800", "   3       0.800",
                                "", "", " SOIL PROPERTIES BELOW FOUNDATION"}));
  const auto& s2 = s->soil;
  EXPECT_EQ(s2.ADJACENT_COUNT, 3);
  // LAYER_COUNT counts all eight element layers, adjacent and below alike, while ADJACENT_COUNT
  // counts only the three.
  EXPECT_EQ(s2.LAYER_COUNT, 8);
  EXPECT_FLOAT_EQ(s2.LAYERS(3).weak_ratio, 0.8f);
  EXPECT_FLOAT_EQ(s2.LAYERS(8).G_ratio, 0.5f);
  EXPECT_FLOAT_EQ(s2.LAYERS(8).D_ratio, 0.8f);
  // Below-foundation rows carry no weak thickness, so it stays 0.
  EXPECT_EQ(s2.LAYERS(8).weak_thickness, 0.0f);
  EXPECT_FLOAT_EQ(s2.BELOW.Vs, 400.0f);
}

// The message cases below run through DeckMessages, one deck per row.
class SoilMessages : public DeckMessages {};

TEST_P(SoilMessages, ReportTheFaultAndDecideTheRun) { check(); }

// Builds n one-metre side layers of the same soil, followed by BELOW and STOP. 30 layers are
// accepted and 31 refused; the negative case rewrites the CONSTANTS=0 line of n = 0.
Lines half_space_side_layers(int n) {
  Lines d = Lines{"NOECHO"} + half_space + Lines{"SOIL ", "CONSTANTS=" + std::to_string(n)};
  for (int k = 1; k <= n; ++k) d.push_back(std::to_string(k) + " 1 200 18 0.35 0.05");
  return d + Lines{"BELOW=300 20 0.33 0.05", "STOP"};
}

// A floating pile with one soil layer and its soil below. after_below goes between BELOW and STOP,
// which is where SIDE-CAP and EMBEDDED are read.
Lines pile_soil(const Lines& after_below) {
  return pile_deck(1, 1,
                   Lines{"FLOATING", "SOIL ", "CONSTANTS", "1 100 18 0.4 0.05", "BELOW=300 20 0.33 0.05"} +
                       after_below + Lines{"STOP"});
}

// Embedded rows of six values: number, a thickness of 0.5, velocity, weight, Poisson's ratio and
// damping. They have no side-cap columns.
Lines embedment(int n) {
  Lines d = {"EMBEDDED", std::to_string(n)};
  for (int k = 1; k <= n; ++k) d.push_back(std::to_string(k) + " 0.5 80 17 0.4 0.05");
  return d;
}

// The message for an embedded count or row that cannot be read. These rows still return 2, and the
// run goes on without the embedded and side-cap options.
const Lines embedment_error = two_blank(" ERROR ENCOUNTERED WHILE READING EMBEDDED OR ISO   LATION DATA") +
                              Lines{" PROGRAM WILL IGNORE THESE OPTIONS"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decks, SoilMessages, ::testing::Values(
  MessageRow{"WeakWeakConstants", Lines{"NOECHO"} + half_space +
          Lines{"SOIL ", "WEAK ", "WEAK ", "CONSTANTS=1", "1 1 200 18 0.35 0.05 0.5 0.35 0.1 0.1",
                "BELOW=300 20 0.33 0.05", "STOP"}, 2, {}, true},
  MessageRow{"WeakForAStratum", Lines{"NOECHO"} + stratum + Lines{"SOIL ", "WEAK ", "CONSTANTS ", "200 18 0.35 0.05", "STOP"}, 3,
          two_blank(" WEAK IS AN IMPROPER KEYWORD FOR THIS FOUNDATION   TYPE") + will_not_execute +
          two_blank(" CONS SUBKEYWORD MUST BE PRECEEDED BY FOUNDATION KEYWORD"), false},
  MessageRow{"NoConstants", Lines{"NOECHO"} + half_space + Lines{"SOIL ", "BELOW=300 20 0.33 0.05", "STOP"}, 3,
          two_blank(" WEAK OR CONSTANT SUBKEYWORDS ARE EXPECTED TO FO   LLOW SOIL KEYWORD") + will_not_execute +
          two_blank(" UNRECOGNIZED KEYWORD - 300."), false},
  MessageRow{"NoBelow", Lines{"NOECHO"} + half_space + Lines{"SOIL ", "CONSTANTS=0", "STOP"}, 3,
          two_blank(" BELOW SUBKEYWORD IS EXPECTED TO FOLLOW SOIL CON   STANT DATA") + will_not_execute, true},
  // The stratum's soil ends with its constants: BELO goes back to the keyword loop.
  MessageRow{"BelowForAStratum", Lines{"NOECHO"} + stratum +
          Lines{"SOIL ", "CONSTANTS ", "200 18 0.35 0.05", "BELOW=300 20 0.33 0.05", "STOP"}, 2,
          two_blank(" BELO SUBKEYWORD MUST BE PRECEEDED BY SOIL KEYWORD") + two_blank(" UNRECOGNIZED KEYWORD - 300.") +
          two_blank(" UNRECOGNIZED KEYWORD - 20. ") + two_blank(" UNRECOGNIZED KEYWORD - 0.33") +
          two_blank(" UNRECOGNIZED KEYWORD - 0.05"), true},
  MessageRow{"SideCapWithoutEmbedment", pile_soil({"SIDE-CAP"}), 2,
          two_blank(" SIDE-CAP KEYWORD WAS INPUT WITHOUT THE EMBEDDED KEYWORD - THE SIDE-CAP OPTION WILL BE IGNORED"),
          true},
  MessageRow{"SoilBeforeFoundation", {"NOECHO", "SOIL ", "CONSTANTS", "STOP"}, 3,
          two_blank(" THE FOUNDATION TYPE HAS NOT BEEN ESTABLISHED") +
          Lines{"    THE PROGRAM SHOULD NEVER ENCOUNTER THIS ERROR (SOLCST)"}, true},
  MessageRow{"ThirtySideLayers", half_space_side_layers(30), 2, {}, true},
  MessageRow{"ThirtyOneSideLayers", half_space_side_layers(31), 3,
          two_blank(" ERROR - NUMBER OF SIDE LAYERS EXCEEDS  30") + will_not_execute, false},
  MessageRow{"NegativeSideLayers", with(half_space_side_layers(0), "CONSTANTS=0", {"CONSTANTS=-1"}), 3,
          two_blank(" ERROR ENCOUNTERED WHILE READING SOIL CONSTANTS") + will_not_execute, false},
  MessageRow{"SoilRowShort", with(half_space_side_layers(1), "1 1 200 18 0.35 0.05", {"1 1 200 18 0.35"}), 3,
          two_blank(" *** INPUT ERROR ***    ALPHANUMERIC ENCOUNTERED - \"BELOW               \",") +
          two_blank(" ERROR ENCOUNTERED WHILE READING SOIL CONSTANTS") + will_not_execute, false},
  MessageRow{"PileLayerText", with(pile_soil({}), "1 100 18 0.4 0.05", {"1 100 18 0.4 D"}), 3,
          two_blank(" ERROR ENCOUNTERED WHILE READING SOIL CONSTANTS") + will_not_execute, false},
  MessageRow{"AdjacentLayersBeyondTheColumn", multilayer(2) + Lines{"SOIL ", "CONSTANTS=3", "STOP"}, 3,
          two_blank(" ERROR - NUMBER OF ADJACENT LAYERS EXCEEDS   2") + will_not_execute +
          two_blank(" BELOW SUBKEYWORD IS EXPECTED TO FOLLOW SOIL CON   STANT DATA") + will_not_execute, true},
  // A refused adjacent layer: the column's rows are read all the same, and
  // the deck goes on at BELOW.
  MessageRow{"AdjacentLayerRefused", multilayer(3) +
          Lines{"SOIL ", "CONSTANTS=1", "1 150 17 0.7 0.05", "2 300 20 0.33 0.05 0.5 0.8", "3 300 20 0.33 0.05 0.5 0.8",
                "BELOW=300 20 0.33 0.05", "STOP"}, 3,
          two_blank(" ERROR - POISSONS RATIO OF SOIL LAYER 1 ( 7.000E-01) MUST LIE FROM 0 TO 0.5") + will_not_execute +
          two_blank(" SOIL BELOW MULTILAYER SYSTEM") + below_header, true},
  MessageRow{"BelowText", with(pile_soil({}), "BELOW=300 20 0.33 0.05", {"BELOW=300 20 0.33 D"}), 3,
          two_blank(" *** BAD DATA IN SOIL DESCRIPTION BELOW PILE ***") +
          Lines{"     - WILL CONTINUE TO PROCESS DATA", "     - CANNOT    EXECUTE THIS PROBLEM SET"}, false},
  MessageRow{"ThirtyEmbeddedLayers", pile_soil(embedment(30)), 2, {}, true},
  MessageRow{"ThirtyOneEmbeddedLayers", pile_soil(embedment(31)), 3,
          two_blank(" ERROR - NUMBER OF SIDE LAYERS EXCEEDS  30") + will_not_execute, false},
  MessageRow{"NegativeEmbeddedLayers", pile_soil({"EMBEDDED", "-2"}), 3,
          two_blank(" ERROR - NUMBER OF SIDE LAYERS (-2.000E+00) MUST BE A WHOLE NUMBER FROM 0 TO 30") +
          will_not_execute, true},
  MessageRow{"FractionOfEmbeddedLayers", pile_soil({"EMBEDDED", "1.5"}), 3,
          two_blank(" ERROR - NUMBER OF SIDE LAYERS ( 1.500E+00) MUST BE A WHOLE NUMBER FROM 0 TO 30") +
          will_not_execute, true},
  // A count that is no number drops both options, as the message says, and
  // the run goes on: the words that follow are the keyword loop's.
  MessageRow{"EmbeddedLayersNotANumber", pile_soil(Lines{"SIDE-CAP", "EMBEDDED", "N"}), 2,
          two_blank(" *** INPUT ERROR ***    ALPHANUMERIC ENCOUNTERED - \"N                   \",") + embedment_error,
          true},
  MessageRow{"EmbeddedLayersMissing", pile_soil({"EMBEDDED"}), 2,
          two_blank(" *** INPUT ERROR ***    ALPHANUMERIC ENCOUNTERED - \"STOP                \",") + embedment_error,
          true},
  // A row that cannot be read drops the pile cap's side layers; the run goes on.
  MessageRow{"EmbeddedRowText", with(pile_soil(embedment(1)), "1 0.5 80 17 0.4 0.05", {"1 0.5 80 17 0.4 X"}), 2,
          two_blank(" *** INPUT ERROR ***    ALPHANUMERIC ENCOUNTERED - \"X                   \",") + embedment_error,
          true}
), row_name);
// clang-format on

TEST_F(DeckRun, AnEmbeddedRowThatCannotBeReadDropsBothOptions) {
  // Under SIDE-CAP, row 2 of the embedded block is changed to eight values, a row that cannot be
  // read; the checks below look at what is left of both options.
  run(pile_soil(Lines{"SIDE-CAP"} + with(embedment(2), "2 0.5 80 17 0.4 0.05", {"2 0.5 80 17 0.4 0.05 0.5 0.4"})));
  // Both switches end off and no side layer is kept, although EMBEDDED announced two.
  EXPECT_EQ(s->switches.EMBEDMENT, 0);
  EXPECT_EQ(s->switches.SIDE_CAP, 0);
  EXPECT_EQ(s->soil.SIDE_COUNT, 0);
}

}  // namespace
}  // namespace zav::testing
