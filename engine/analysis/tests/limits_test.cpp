// Where the method itself simplifies, measured on small decks of our own
// (limits/): a battered pile's coupling of axial and lateral motion left out
// of the group, the step of a group's interaction factors at 10 rad/s, the
// damping reduction that leaves the impedance unsymmetric, and a weakened
// zone as stiff as the soil that is not the soil. The README's "Limits of
// the method" quotes the sizes these tests hold, so the two cannot drift
// apart. Each size is measured against something outside the simplification:
// the whole turned matrix in double precision, the same group without
// interaction, reciprocity, the same soil without a zone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "analysis/tests/pile_deck.h"
#include "analysis/work.h"

namespace zav::testing {
namespace {

// The constants of a table and the degrees of freedom of a response row.
enum Constant { XX, YY, WW, PPX, PPY, ZT, XP, YP };
enum Dof { UX, UY, UZ, RX, RY, RZ };

Lines limits_deck(const std::string& name) { return file_lines(std::string(ZAV_LIMITS_DECKS) + "/" + name); }

// The relative change from `from` to `to`.
double step(double from, double to) { return to / from - 1.0; }

// --- A battered pile: the whole turned head matrix against the group's ---

using Z = std::complex<double>;
using M6 = std::array<std::array<Z, 6>, 6>;

// The head matrix of one pile at omega from the single-pile routine, with the
// input the run set up from the deck: fixed head.
M6 head_matrix(const AnalysisWork& w, real omega) {
  PileHeadTerms mean, x, y;
  PILE_IMPEDANCE(w.PILE, w.MEAN_RADIUS, w.INERTIA_X, omega, mean);
  PILE_IMPEDANCE(w.PILE, w.RADIUS_X, w.INERTIA_X, omega, x);
  PILE_IMPEDANCE(w.PILE, w.RADIUS_Y, w.INERTIA_Y, omega, y);
  auto term = [omega](const PileHeadTerms& t, int k) { return Z(t.k(k), double(omega) * t.c(k)); };
  M6 K{};
  K[UZ][UZ] = term(mean, PILE_VERTICAL);
  K[RZ][RZ] = term(mean, PILE_TORSION);
  K[UX][UX] = term(x, PILE_HORIZONTAL);
  K[RY][RY] = term(x, PILE_ROCKING);
  K[UX][RY] = K[RY][UX] = term(x, PILE_COUPLING);
  K[UY][UY] = term(y, PILE_HORIZONTAL);
  K[RX][RX] = term(y, PILE_ROCKING);
  K[UY][RX] = K[RX][UY] = -term(y, PILE_COUPLING);
  return K;
}

// The head matrix of a pile battered by theta in the XZ plane (its foot
// towards +x) in the cap's axes: L^T K L with the direction cosines L of
// the pile's axes, for translations and rotations alike.
M6 turned_in_xz(const M6& K, double theta_degrees) {
  const double t = theta_degrees * std::numbers::pi / 180, c = std::cos(t), s = std::sin(t);
  const double L[3][3] = {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
  double T[6][6] = {};
  for (int r = 0; r < 3; ++r)
    for (int q = 0; q < 3; ++q) T[r][q] = T[r + 3][q + 3] = L[r][q];
  M6 R{};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k)
        for (int l = 0; l < 6; ++l) R[i][j] += T[k][i] * K[k][l] * T[l][j];
  return R;
}

// x := A^-1 b by Gaussian elimination with partial pivoting.
std::array<Z, 6> solve6(M6 A, std::array<Z, 6> b) {
  for (int k = 0; k < 6; ++k) {
    int p = k;
    for (int i = k + 1; i < 6; ++i)
      if (std::abs(A[i][k]) > std::abs(A[p][k])) p = i;
    std::swap(A[k], A[p]);
    std::swap(b[k], b[p]);
    for (int i = k + 1; i < 6; ++i) {
      const Z f = A[i][k] / A[k][k];
      for (int j = k; j < 6; ++j) A[i][j] -= f * A[k][j];
      b[i] -= f * b[k];
    }
  }
  std::array<Z, 6> x{};
  for (int k = 5; k >= 0; --k) {
    Z v = b[k];
    for (int j = k + 1; j < 6; ++j) v -= A[k][j] * x[j];
    x[k] = v / A[k][k];
  }
  return x;
}

// The amplitudes of the footing under the run's harmonic load with the
// impedance B at the centre of gravity, its damping reduced as the analysis
// reduces it (the direct terms and the two cross terms the constants are
// read from), less the inertia of the run's mass.
std::array<double, 6> amplitudes(M6 B, const EngineState& s, double omega) {
  auto reduce = [&B](int i, int j) { B[i][j] = Z(B[i][j].real(), 0.7 * B[i][j].imag()); };
  for (int i = 0; i < 6; ++i) reduce(i, i);
  reduce(UY, RX);
  reduce(RY, UX);
  const double mass[6] = {s.mass.m, s.mass.m, s.mass.m, s.mass.Ix, s.mass.Iy, s.mass.Iz};
  for (int i = 0; i < 6; ++i) B[i][i] -= omega * omega * mass[i];
  std::array<Z, 6> F;
  for (int i = 0; i < 6; ++i) F[i] = s.load.LOAD_VECTOR(i + 1);
  const std::array<Z, 6> X = solve6(B, F);
  std::array<double, 6> u;
  for (int i = 0; i < 6; ++i) u[i] = std::abs(X[i]);
  return u;
}

// The terms of the turned matrix that couple the pile's axial and lateral
// motion into the cap's: x with z, rotation about y with z, y with rotation
// about z, rotation about x with rotation about z.
M6 without_axial_lateral_coupling(M6 K) {
  for (auto [i, j] : {std::pair{UX, UZ}, {UZ, RY}, {UY, RZ}, {RX, RZ}}) K[i][j] = K[j][i] = 0.0;
  return K;
}

class BatteredPile : public DeckRun {};

// One pile battered 20 degrees under a horizontal force at the centre of
// gravity. Turned into the cap's axes with all its terms, its head matrix
// couples the horizontal force into a settlement; the group keeps only the
// direct terms and the couplings of a vertical pile, and so is stiffer
// horizontally: at 1 Hz it gives 40 % less horizontal displacement, 36 % less
// rotation and no settlement, where the whole matrix settles it by 0.20 of
// its horizontal displacement; its horizontal resonance lies at 6.75 Hz
// instead of 5.25 Hz. Without those four terms the whole matrix gives the
// engine's amplitudes: nothing else differs.
TEST_F(BatteredPile, GroupLosesTheAxialLateralCouplingOfTheTurnedMatrix) {
  ASSERT_EQ(run(limits_deck("battered-pile.kqd")), 0);
  const std::vector<ResponseRow> rows = harmonic_rows(report);
  ASSERT_EQ(static_cast<int>(rows.size()), s->analysis->LINES);
  std::size_t engine_peak = 0, whole_peak = 0;
  double whole_peak_ux = 0;
  std::array<double, 6> whole_at_1hz{};
  for (std::size_t L = 0; L < rows.size(); ++L) {
    const real omega = s->analysis->FREQUENCIES(static_cast<int>(L) + 1);
    SCOPED_TRACE("omega " + std::to_string(omega));
    const M6 whole = transferred(turned_in_xz(head_matrix(*s->analysis, omega), 20.0), 0, 0, s->foundation.hc);
    const std::array<double, 6> u_whole = amplitudes(whole, *s, omega);
    const std::array<double, 6> u_cut = amplitudes(without_axial_lateral_coupling(whole), *s, omega);
    for (Dof d : {UX, RY}) EXPECT_TRUE(Near(rows[L].u[d], u_cut[d], 2e-4));
    EXPECT_EQ(rows[L].u[UZ], 0.0);
    if (L == 0) whole_at_1hz = u_whole;
    if (rows[L].u[UX] > rows[engine_peak].u[UX]) engine_peak = L;
    if (u_whole[UX] > whole_peak_ux) {
      whole_peak_ux = u_whole[UX];
      whole_peak = L;
    }
  }
  ASSERT_TRUE(Near(rows[0].omega, 6.28, 1e-6));
  EXPECT_NEAR(step(whole_at_1hz[UX], rows[0].u[UX]), -0.40, 0.005);
  EXPECT_NEAR(step(whole_at_1hz[RY], rows[0].u[RY]), -0.36, 0.005);
  EXPECT_NEAR(whole_at_1hz[UZ] / whole_at_1hz[UX], 0.20, 0.005);
  // Lines 0.25 Hz apart.
  EXPECT_NEAR(rows[engine_peak].omega / (2 * std::numbers::pi), 6.75, 0.01);
  EXPECT_NEAR(rows[whole_peak].omega / (2 * std::numbers::pi), 5.25, 0.01);
}

// Two piles 30 m apart, battered 20 degrees in the XZ plane: their places
// and angles (of opposite signs at opposite x, battered outwards), and how
// much less (negative) or more than the whole turned matrices they move in x
// at 1 Hz with and without interaction.
struct PairRow {
  const char* name;
  std::array<double, 3> first, second;  // x, y, angle
  double with_interaction, without;
};

std::ostream& operator<<(std::ostream& os, const PairRow& r) { return os << r.name; }

// The pair's deck: its piles at their places, battered at their angles.
Lines arranged(Lines deck, const PairRow& r) {
  const auto piles = std::find(deck.begin(), deck.end(), "FIXED=2");
  const auto batter = std::find(deck.begin(), deck.end(), "BATTERED");
  EXPECT_LT(piles + 2, deck.end());
  EXPECT_LT(batter + 4, deck.end());
  if (piles + 2 >= deck.end() || batter + 4 >= deck.end()) return deck;
  *(piles + 1) = "1 " + nums({r.first[0], r.first[1]});
  *(piles + 2) = "2 " + nums({r.second[0], r.second[1]});
  *(batter + 2) = nums({r.first[2]});
  *(batter + 4) = nums({r.second[2]});
  return deck;
}

class BatteredPair : public DeckRun, public ::testing::WithParamInterface<PairRow> {};

// With interaction the group couples the piles' flexibilities and takes a
// battered pile's own terms from the inverse of its whole turned matrix:
// each pile keeps its horizontal flexibility with its settlement free, and
// loses what ties its settlement to the other piles' through the cap. Piles
// battered the same way settle alike, and the pair moves as the whole
// matrices give; splayed piles brace each other through the cap, which the
// interacting group misses and the summed one overdoes. Piles 30 m apart
// interact only slightly: the switch changes what the method drops, not the
// soil.
TEST_P(BatteredPair, DependsOnTheArrangementAndTheInteractionSwitch) {
  const PairRow& r = GetParam();
  const Lines deck = arranged(limits_deck("battered-pair.kqd"), r);
  ASSERT_EQ(run(with(deck, "INTERACTION ", {})), 0);
  const std::vector<ResponseRow> summed = harmonic_rows(report);
  ASSERT_EQ(run(deck), 0);
  const std::vector<ResponseRow> coupled = harmonic_rows(report);
  ASSERT_EQ(summed.size(), 1u);
  ASSERT_EQ(coupled.size(), 1u);
  const real omega = s->analysis->FREQUENCIES(1);
  ASSERT_TRUE(Near(omega, 6.28, 1e-6));
  const M6 K1 = head_matrix(*s->analysis, omega);
  M6 whole{};
  for (const auto& [x, y, angle] : {r.first, r.second}) {
    const M6 pile = transferred(turned_in_xz(K1, angle), x, y, s->foundation.hc);
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) whole[i][j] += pile[i][j];
  }
  const std::array<double, 6> u = amplitudes(whole, *s, omega);
  EXPECT_NEAR(step(u[UX], coupled[0].u[UX]), r.with_interaction, 0.005);
  EXPECT_NEAR(step(u[UX], summed[0].u[UX]), r.without, 0.005);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Arrangements, BatteredPair, ::testing::Values(
  PairRow{"SameWay",  {  0, -15,  20}, {  0, 15, 20}, 0.004, -0.40},
  PairRow{"Splayed",  {-15,   0, -20}, { 15,  0, 20}, 0.094, -0.16}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --- A pile group's interaction factors across 10 rad/s ---

// Whether the constants table of line L (from 0) of the first pass warns
// that the named damping constant, reported as its magnitude, is negative.
bool warned_negative(const Lines& report, std::size_t L, const std::string& constant) {
  const std::string warning = " *** WARNING - " + constant + " IS NEGATIVE";
  std::size_t table = 0;
  bool in_line = false;
  for (const std::string& l : report) {
    if (l == "************** SPECIAL OUTPUT OPTION **************") break;
    if (l.starts_with(" FREQUENCY  -  ")) in_line = table++ == L;
    if (in_line && l.starts_with(warning)) return true;
  }
  return false;
}

class GroupAcross10RadPerSecond : public DeckRun {};

// Up to 10 rad/s a group's interaction factors are the static ones, real
// numbers; above it the dynamic ones, whose phase at low frequency takes
// damping from pile to pile. The group steps between 9.99 and 10.01 rad/s:
// its stiffnesses by about 1 %, its damping by far more; its rocking damping
// turns negative. The same piles without interaction change by less than
// 0.3 % there: the step is the factors'.
TEST_F(GroupAcross10RadPerSecond, StepsInDampingAndTurnsRockingDampingNegative) {
  const Lines deck = limits_deck("pile-group-10rad.kqd");
  ASSERT_EQ(run(with(deck, "INTERACTION ", {})), 0);
  const std::vector<Constants> alone = constants_tables(report, 1);
  ASSERT_EQ(alone.size(), 2u);
  ASSERT_LT(alone[0].omega, 10.0);
  ASSERT_GT(alone[1].omega, 10.0);
  for (int k = XX; k <= YP; ++k) {
    SCOPED_TRACE("constant " + std::to_string(k + 1));
    EXPECT_LT(std::fabs(step(alone[0].K[k], alone[1].K[k])), 0.003);
    EXPECT_LT(std::fabs(step(alone[0].C[k], alone[1].C[k])), 0.003);
  }

  ASSERT_EQ(run(deck), 0);
  const std::vector<Constants> group = constants_tables(report, 1);
  ASSERT_EQ(group.size(), 2u);
  const Constants &below = group[0], &above = group[1];
  // clang-format off
  struct Step { Constant k; double stiffness, damping; };
  const Step steps[] = {
    {XX,   0.0036,  0.722},
    {WW,   0.0093,  2.226},
    {PPX, -0.0078, -1.365},  // from 3.68E+04 to -1.34E+04
    {ZT,  -0.0127, -0.888},
  };
  // clang-format on
  for (const Step& st : steps) {
    SCOPED_TRACE("constant " + std::to_string(st.k + 1));
    EXPECT_NEAR(step(below.K[st.k], above.K[st.k]), st.stiffness, 0.0005);
    const double sign = st.k == PPX && warned_negative(report, 1, "CPPX") ? -1.0 : 1.0;
    EXPECT_NEAR(step(below.C[st.k], sign * above.C[st.k]), st.damping, 0.005);
  }
  EXPECT_FALSE(warned_negative(report, 0, "CPPX"));
  EXPECT_TRUE(warned_negative(report, 1, "CPPX"));
}

// --- The damping reduction and reciprocity ---

// The deck with the harmonic load's forces and moments replaced.
Lines with_harmonic_load(Lines deck, const std::string& forces, const std::string& moments) {
  const auto form = std::find(deck.begin(), deck.end(), "NONQUADRATIC ");
  EXPECT_LT(form + 3, deck.end());
  if (form + 3 >= deck.end()) return deck;
  *(form + 2) = forces;
  *(form + 3) = moments;
  return deck;
}

class TallBlock : public DeckRun {};

// A linear foundation is reciprocal: the rotation about y that a unit force
// in x gives equals the displacement in x that a unit moment about y gives.
// The analysis reduces the damping of the cross terms the constants are read
// from, B(2,4) and B(5,1), but not of their mirrors, so its impedance is not
// symmetric and the two part as the frequency rises: on a block whose centre
// of gravity stands 2 m over a footing of radius 2.5 m, by 1 % at a0 = 0.25,
// 3 % at 0.5, 10 % at 1, 17 % at 1.5 and 23 % at 2 (a0 = omega R / Vs).
TEST_F(TallBlock, ResponseIsNotReciprocalAtHighFrequency) {
  const Lines deck = limits_deck("tall-block.kqd");
  ASSERT_EQ(run(with_harmonic_load(deck, "1 0 0 ", "0 0 0 ")), 0);
  const std::vector<ResponseRow> force = harmonic_rows(report);
  ASSERT_EQ(run(with_harmonic_load(deck, "0 0 0 ", "0 1 0 ")), 0);
  const std::vector<ResponseRow> moment = harmonic_rows(report);
  // clang-format off
  const std::pair<double, double> parting[] = {  // a0, |u_x(M_y)| / |r_y(F_x)| - 1
    {0.25, 0.011}, {0.50, 0.034}, {1.00, 0.099}, {1.50, 0.169}, {2.00, 0.228},
  };
  // clang-format on
  ASSERT_EQ(force.size(), 8u);
  ASSERT_EQ(moment.size(), force.size());
  constexpr double radius = 2.5, Vs = 250;
  for (const auto& [a0, size] : parting) {
    SCOPED_TRACE("a0 " + std::to_string(a0));
    const auto row = std::find_if(force.begin(), force.end(),
                                  [a0](const ResponseRow& r) { return std::fabs(r.omega * radius / Vs - a0) < 1e-3; });
    ASSERT_NE(row, force.end());
    const ResponseRow& m = moment[static_cast<std::size_t>(row - force.begin())];
    EXPECT_NEAR(step(row->u[RY], m.u[UX]), size, 0.003);
  }
}

// A viscoelastic soil of loss factor D (modulus G (1 + i D)) gives any
// foundation on it the impedance k (1 + i D) at zero frequency, where nothing
// radiates. The reduction takes 0.7 of the material damping as of the
// radiation: at 0.01 rad/s the footing's omega C / K is 0.7 D = 0.035 for the
// half-space's D = 0.05, in every direction (radiation adds 0.2 % of it at
// a0 = 1E-4).
TEST_F(TallBlock, KeepsSevenTenthsOfTheMaterialDamping) {
  Lines deck = with(limits_deck("tall-block.kqd"), "200 25 25 ", {"0.01 0.01 0 "});
  ASSERT_EQ(run(deck), 0);
  const std::vector<Constants> lowest = constants_tables(report, 1);
  ASSERT_EQ(lowest.size(), 1u);
  const Constants& c = lowest[0];
  ASSERT_TRUE(Near(c.omega, 0.01, 1e-6));
  const double D = s->soil.BELOW.damping;
  for (Constant k : {XX, WW, PPX, PPY, ZT}) EXPECT_TRUE(Near(c.omega * c.C[k] / c.K[k], 0.7 * D, 3e-3)) << "constant " << k + 1;
}

// --- A weakened zone as stiff as the soil ---

class PileWeakenedZone : public DeckRun {
 protected:
  // The pile's constants with the zone of its top layer at shear-modulus ratio m.
  std::vector<Constants> at_ratio(const std::string& m) {
    const Lines deck = limits_deck("weakened-zone.kqd");
    const Lines zone = with(deck, "1 120 17 0.4 0.05 0.998 0.4 0.05 1", {"1 120 17 0.4 0.05 " + m + " 0.4 0.05 1"});
    EXPECT_EQ(run(zone), 0);
    return constants_tables(report, 1);
  }
};

// A zone one pile radius thick, with the soil's own Poisson's ratio and
// damping, whose modulus tends to the soil's: its torsional reaction tends to
// the soil's, and its vertical one above the lowest frequencies (a < 0.1,
// whose rule the zone does not take); its horizontal one does not, since the
// zone is a ring in series with the soil outside it. Above the ratio 0.999 there is no zone, and the
// pile's constants step there: horizontal damping 30 % (1 Hz) to 52 % (7 Hz)
// higher with the zone, horizontal stiffness 7 % lower at 1 Hz and 4 %
// higher at 10 Hz, rocking damping 29 % to 50 % higher; vertical damping 33 %
// lower at 1 and 4 Hz. Between the ratios 0.998 and 0.9989 nothing moves.
TEST_F(PileWeakenedZone, AsStiffAsTheSoilIsNotTheSoilHorizontally) {
  const std::vector<Constants> far = at_ratio("0.998");
  const std::vector<Constants> zone = at_ratio("0.9989");
  const std::vector<Constants> none = at_ratio("0.9991");
  const std::vector<Constants> soil = at_ratio("1");
  ASSERT_EQ(zone.size(), 4u);
  ASSERT_EQ(far.size(), zone.size());
  ASSERT_EQ(none.size(), zone.size());
  ASSERT_EQ(soil.size(), zone.size());
  for (std::size_t L = 0; L < zone.size(); ++L) {
    SCOPED_TRACE("line " + std::to_string(L + 1));
    for (int k = XX; k <= YP; ++k) {
      EXPECT_EQ(none[L].K[k], soil[L].K[k]);
      EXPECT_EQ(none[L].C[k], soil[L].C[k]);
      EXPECT_LT(std::fabs(step(far[L].K[k], zone[L].K[k])), 0.001);
      EXPECT_LT(std::fabs(step(far[L].C[k], zone[L].C[k])), 0.001);
    }
  }
  // clang-format off
  struct Row { double hz, KXX, CXX, CPPY, KWW, CWW; };  // steps from no zone to the zone
  const Row steps[] = {
    { 1, -0.073, 0.297, 0.295, -0.022, -0.328},
    { 4, -0.053, 0.498, 0.498, -0.003, -0.324},
    { 7, -0.015, 0.518, 0.502,  0.000,  0.000},
    {10,  0.036, 0.482, 0.445,  0.000,  0.000},
  };
  // clang-format on
  for (std::size_t L = 0; L < zone.size(); ++L) {
    const Row& r = steps[L];
    SCOPED_TRACE("at " + std::to_string(r.hz) + " Hz");
    ASSERT_TRUE(Near(zone[L].omega, r.hz * 6.28, 1e-4));
    EXPECT_NEAR(step(soil[L].K[XX], zone[L].K[XX]), r.KXX, 0.002);
    EXPECT_NEAR(step(soil[L].C[XX], zone[L].C[XX]), r.CXX, 0.002);
    EXPECT_NEAR(step(soil[L].C[PPY], zone[L].C[PPY]), r.CPPY, 0.002);
    EXPECT_NEAR(step(soil[L].K[WW], zone[L].K[WW]), r.KWW, 0.002);
    EXPECT_NEAR(step(soil[L].C[WW], zone[L].C[WW]), r.CWW, 0.002);
    EXPECT_LT(std::fabs(step(soil[L].K[ZT], zone[L].K[ZT])), 0.001);
    EXPECT_LT(std::fabs(step(soil[L].C[ZT], zone[L].C[ZT])), 0.001);
  }
}

}  // namespace
}  // namespace zav::testing
