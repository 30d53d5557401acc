/*
 * Gives the project-layer tests their inputs: EveryProject and CaseName parameterise a test over
 * seven systems, four loads and two unit systems; FillProject builds each case through the
 * project's tables with SetRow and the column-order arrays; three smaller projects carry values
 * the tests work out by hand. CarriedCells flattens the tables a deck carries into lines of text,
 * so a project and the one read back from its deck can be compared line by line, and the file
 * helpers read and write raw bytes and CR LF lines.
 */
#pragma once
// Sample projects of every foundation system and load type, and small file
// helpers, for the tests of the project layer.

#include "NamedCells.h"

#include "core/DeckLayout.h"
#include "core/ProgramData.h"
#include "controls/ColumnTypes.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <tuple>

namespace zavik::testing {

// Pile, PileBattered and PileEmbedded all become TFoundationKind::Pile, and HalfSpace and
// HalfSpacePlain both become HalfSpace; FillProject tells them apart by footing, tables and pile
// settings.
enum class TSystem { HalfSpace, HalfSpacePlain, Stratum, Pile, PileBattered, PileEmbedded, Multilayer };
enum class TLoad { Harmonic, Quadratic, Transient, Random };

// The names say what FillProject builds rather than repeat the enumerators: HalfSpace gets a
// circular footing and side layers with weak-zone ratios 0.5 and 1, HalfSpacePlain keeps the
// rectangular footing with WeakZone off.
inline const char* Name(TSystem S) {
  switch (S) {
    case TSystem::HalfSpace: return "HalfSpaceWeakZone";
    case TSystem::HalfSpacePlain: return "HalfSpaceRectangular";
    case TSystem::Stratum: return "Stratum";
    case TSystem::Pile: return "PileVertical";
    case TSystem::PileBattered: return "PileBatteredInteractionSideCap";
    case TSystem::PileEmbedded: return "PileEmbedded";
    case TSystem::Multilayer: return "Multilayer";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "";
}

inline const char* Name(TLoad L) {
  switch (L) {
    case TLoad::Harmonic: return "Harmonic";
    case TLoad::Quadratic: return "Quadratic";
    case TLoad::Transient: return "Transient";
    case TLoad::Random: return "Random";
  }
  return "";
}

// Every foundation system under every load type in both unit systems.
using TProjectCase = std::tuple<TSystem, TLoad, int>;

// 7 × 4 × 2 = 56 cases; the int is FillProject's Units, 1 for English and 2 for SI.
inline auto EveryProject() {
  return ::testing::Combine(
      ::testing::Values(TSystem::HalfSpace, TSystem::HalfSpacePlain, TSystem::Stratum, TSystem::Pile,
                        TSystem::PileBattered, TSystem::PileEmbedded, TSystem::Multilayer),
      ::testing::Values(TLoad::Harmonic, TLoad::Quadratic, TLoad::Transient, TLoad::Random),
      ::testing::Values(1, 2));
}

// Joins the three names, e.g. (Pile, Random, 2) gives "PileVerticalRandomSI", so each case gets a
// distinct name for gtest.
inline std::string CaseName(const ::testing::TestParamInfo<TProjectCase>& Info) {
  return std::string(Name(std::get<0>(Info.param))) + Name(std::get<1>(Info.param)) +
         (std::get<2>(Info.param) == 1 ? "English" : "SI");
}

// The columns whose values the sample projects' rows give, in their order.
inline constexpr auto MassRow = [] {
  using enum TMassCalColumn;
  // Each row array is made by a lambda called at once so that its using enum stays local:
  // TD1Column and TPilecapsoilColumn share names such as Thickness, and TMassCalColumn and
  // TPilecoordColumn share X and Y.
  return std::array{Mass, X, Y, Z, Length, Width, Thickness};
}();
inline constexpr auto SideLayerRow = [] {
  using enum TD1Column;
  return std::array{Thickness, ShearVelocity, UnitWeight, Poisson, Damping, WeakZoneModulusRatio};
}();
inline constexpr auto CapSideLayerRow = [] {
  using enum TPilecapsoilColumn;
  return std::array{Thickness, ShearVelocity, UnitWeight, Poisson, Damping, WeakZoneModulusRatio};
}();
inline constexpr auto SoilLayerRow = [] {
  using enum TDColumn;
  return std::array{ShearVelocity, UnitWeight, Poisson, Damping, WeakZoneModulusRatio};
}();
inline constexpr auto SoilColumnRow = [] {
  using enum TMultisoilColumn;
  return std::array{ShearVelocity, UnitWeight, Poisson, Damping, WeakZoneModulusRatio, DampingRatio};
}();
inline constexpr auto PileElementRow = [] {
  using enum TPileDataColumn;
  return std::array{Length, RadiusX, RadiusY, Area, InertiaX, InertiaY, PolarInertia};
}();
inline constexpr auto FoundationLayerRow = [] {
  using enum TMultiElementColumn;
  return std::array{Length, RadiusX, RadiusY, Area, InertiaX, InertiaY, TorsionalCoefficient};
}();
inline constexpr auto PileRow = [] {
  using enum TPilecoordColumn;
  return std::array{X, Y};
}();
inline constexpr auto BatteredPileRow = [] {
  using enum TPilecoordColumn;
  return std::array{X, Y, BatterAngle};
}();

// Fills a new project (SI) with a complete foundation and load; Units 1
// switches to English first, so the values stand in English units.
inline void FillProject(TProgramData& P, TSystem S, TLoad L, int Units) {
  TProjectTables& T = P.Tables();
  if (Units == 1) P.ConvertUnits(TUnits::English);
  P.Title = QStringLiteral("Compressor block %1 / %2").arg(Name(S), Name(L));
  P.TotalMass = 123.45678L;
  P.InertiaX = 1987.6543L;
  P.InertiaY = 2210.25L;
  P.InertiaZ = 3051.125L;
  P.ProductXY = 0.5L;
  P.ProductXZ = -1.25L;
  P.ProductYZ = 0;
  P.Xc = 0.125L;
  P.Yc = -0.0625L;
  P.Zc = 0.75L;
  P.TipShearVelocity = 250;
  P.TipUnitWeight = 18.5L;
  P.TipPoisson = 0.33L;
  P.TipDamping = 0.05L;
  P.CGX = 0.1L;
  P.CGY = 0.2L;
  P.CGZ = 1.5L;
  P.CBLocalX = 0.01L;
  P.CBLocalY = 0.02L;
  P.CBLocalZ = -0.5L;
  P.CBGlobalX = 3;
  P.CBGlobalY = 4;
  P.CBGlobalZ = 0;
  // The two components' masses, 100 and 23.45678, add up to TotalMass 123.45678.
  T.MassCal->SetRowCount(2);
  SetRow(T.MassCal, 0, MassRow, {100, 0, 0, 0.5L, 4, 3, 1});
  SetRow(T.MassCal, 1, MassRow, {23.45678L, 0.25L, -0.5L, 1.25L, 1.5L, 1, 0.75L});

  // The rectangular 4 by 3 footing serves every system but HalfSpace and Multilayer, which switch
  // to a circular one below.
  P.FootingShape = TFootingShape::Rectangular;
  P.FootingLength = 4;
  P.FootingWidth = 3;
  switch (S) {
    case TSystem::HalfSpace:
      P.FoundationKind = TFoundationKind::HalfSpace;
      P.FootingShape = TFootingShape::Circular;
      P.FootingRadius = 2.5L;
      // Two side layers, the first with weak-zone ratio 0.5 and the second 1; HalfSpacePlain below
      // has one layer with ratio 0 and WeakZone off.
      T.D1->SetRowCount(2);
      SetRow(T.D1, 0, SideLayerRow, {0.5L, 150, 17.5L, 0.35L, 0.05L, 0.5L});
      SetRow(T.D1, 1, SideLayerRow, {0.25L, 180, 18, 0.3L, 0.04L, 1});
      break;
    case TSystem::HalfSpacePlain:
      P.FoundationKind = TFoundationKind::HalfSpace;
      P.WeakZone = false;
      T.D1->SetRowCount(1);
      SetRow(T.D1, 0, SideLayerRow, {0.6L, 160, 17, 0.32L, 0.045L, 0});
      break;
    case TSystem::Stratum:
      P.FoundationKind = TFoundationKind::Stratum;
      P.FoundationDepth = 1;
      P.BedrockDepth = 8;
      T.D1->SetRowCount(1);
      SetRow(T.D1, 0, SideLayerRow, {1, 200, 18, 0.35L, 0.05L, 0});
      break;
    case TSystem::Pile:
    case TSystem::PileBattered:
    case TSystem::PileEmbedded: {
      P.FoundationKind = TFoundationKind::Pile;
      P.PileLength = 12;
      P.PileUnitWeight = 24;
      P.StaticLoad = 1500;
      P.PilePoisson = 0.25L;
      P.PileDamping = 0.01L;
      P.ShearCoefficient = 0.9L;
      P.PileModulus = 3e7L;
      const int piles = S == TSystem::PileBattered ? 12 : 4;
      T.Pilecoord->SetRowCount(piles);
      // x = (r % 4)·1.5 − 2.25 places four piles per row at −2.25, −0.75, 0.75 and 2.25, and y =
      // (r / 4)·1.2 puts the rows at 0, 1.2 and 2.4; so 4 piles form one row and 12 form three.
      for (int r = 0; r < piles; ++r) SetRow(T.Pilecoord, r, PileRow, {(r % 4) * 1.5L - 2.25L, (r / 4) * 1.2L});
      T.PileData->SetRowCount(3);
      T.D->SetRowCount(3);
      for (int r = 0; r < 3; ++r) {
        // Three equal elements of length 4 make up PileLength 12; the area and inertias match a
        // solid circle of radius 0.2: π·0.2² ≈ 0.12566, π·0.2⁴/4 ≈ 1.2566e-3, and twice that for
        // the polar one.
        SetRow(T.PileData, r, PileElementRow,
               {4, 0.2L, 0.2L, 0.12566371L, 1.2566371e-3L, 1.2566371e-3L, 2.5132741e-3L});
        // Shear velocities 120, 160 and 200 and unit weights 17, 17.5 and 18 down the layers; only
        // the top layer has a weak-zone ratio below 1 (0.3).
        SetRow(T.D, r, SoilLayerRow, {120.0L + 40 * r, 17 + r * 0.5L, 0.4L, 0.05L, r == 0 ? 0.3L : 1});
      }
      // Each variant differs from the plain one: battered piles are pinned, embedded ones
      // end-bearing, and only the plain Pile has no interaction.
      P.PileHead = S == TSystem::PileBattered ? TPileHead::Pinned : TPileHead::Fixed;
      P.PileTip = S == TSystem::PileEmbedded ? TPileTip::EndBearing : TPileTip::Floating;
      P.Interaction = S == TSystem::Pile ? 0 : 1;
      if (S == TSystem::PileBattered) {
        // Every third pile (r = 0, 3, 6, 9) stands vertical and the others lean by 2 + 0.25·r,
        // e.g. 2.25 for r = 1 and 4.75 for r = 11; planes alternate, XZ on even rows and YZ on odd
        // ones.
        for (int r = 0; r < piles; ++r) {
          // Angles small enough that no two piles come within a diameter of
          // each other a third of the way down, where their interaction is
          // measured.
          CellOf(T.Pilecoord, TPilecoordColumn::BatterAngle, r)->SetFloat(r % 3 == 0 ? 0 : 2 + 0.25L * r);
          CellOf(T.Pilecoord, TPilecoordColumn::BatterPlane, r)
              ->SetInteger(Code(r % 2 == 0 ? TBatterPlane::XZ : TBatterPlane::YZ));
        }
      }
      // The pile-cap side soil comes with the battered and embedded variants only, its weak-zone
      // ratio 0.4 for battered piles and 0 for embedded ones.
      if (S != TSystem::Pile) {
        T.pilecapsoil->SetRowCount(2);
        const long double ratio = S == TSystem::PileBattered ? 0.4L : 0;
        SetRow(T.pilecapsoil, 0, CapSideLayerRow, {0.5L, 100, 16, 0.3L, 0.05L, ratio});
        SetRow(T.pilecapsoil, 1, CapSideLayerRow, {0.7L, 130, 17, 0.3L, 0.05L, ratio});
      }
      break;
    }
    case TSystem::Multilayer:
      P.FoundationKind = TFoundationKind::Multilayer;
      P.FootingShape = TFootingShape::Circular;
      P.FootingRadius = 1.5L;
      P.PileLength = 6;
      P.PileUnitWeight = 24;
      P.StaticLoad = 800;
      P.PilePoisson = 0.2L;
      P.PileDamping = 0.02L;
      P.ShearCoefficient = 0.85L;
      P.PileModulus = 2.5e7L;
      // Five elements of length 1.2 make up PileLength 6; radius 1.5 gives area π·1.5² ≈ 7.0686
      // and inertia π·1.5⁴/4 ≈ 3.976.
      T.MultiElement->SetRowCount(5);
      for (int r = 0; r < 5; ++r)
        SetRow(T.MultiElement, r, FoundationLayerRow, {1.2L, 1.5L, 1.5L, 7.0685835L, 3.9760782L, 3.9760782L, 0.9L});
      T.D->SetRowCount(2);
      SetRow(T.D, 0, SoilLayerRow, {150, 17, 0.35L, 0.05L, 0.5L});
      SetRow(T.D, 1, SoilLayerRow, {170, 17.5L, 0.35L, 0.05L, 1});
      T.Multisoil->SetRowCount(3);
      for (int r = 0; r < 3; ++r) SetRow(T.Multisoil, r, SoilColumnRow, {200.0L + 20 * r, 18, 0.33L, 0.04L, 1, 0.5L});
      break;
  }

  switch (L) {
    case TLoad::Harmonic:
    case TLoad::Quadratic:
      P.LoadType = TLoadType::Harmonic;
      // Quadratic differs from Harmonic only in this flag and in referring the load point to the
      // centre of gravity instead of the centre of the base.
      P.Quadratic = L == TLoad::Quadratic ? 1 : 0;
      P.MaxFrequency = 50;
      P.MinFrequency = 1;
      P.StepFrequency = 0.5L;
      P.ForceX = 10;
      P.ForceY = 0;
      P.ForceZ = 25.5L;
      P.MomentX = 0;
      P.MomentY = 12.25L;
      P.MomentZ = 1;
      P.LoadPointX = 0.5L;
      P.LoadPointY = 0;
      P.LoadPointZ = 1.25L;
      P.LoadPointReference =
          L == TLoad::Harmonic ? TLoadPointReference::CentreOfBase : TLoadPointReference::CentreOfGravity;
      break;
    case TLoad::Transient:
      P.LoadType = TLoadType::Transient;
      P.NumberOfPoints = 8;
      P.TimeInterval = 0.01L;
      T.TLoadtype->SetRowCount(2);
      for (int r = 0; r < 2; ++r) {
        // Directions 3 and 5 for the two rows; each row's values table gets 8 amplitudes to match
        // NumberOfPoints, a triangle (k < 4 ? k : 8 − k) scaled by (r + 1)·2.5: row 0 gives 0,
        // 2.5, 5, 7.5, 10, 7.5, 5, 2.5 and row 1 twice those.
        CellOf(T.TLoadtype, TTLoadtypeColumn::Direction, r)->SetInteger(r == 0 ? 3 : 5);
        TGridTable* a = LoadValues(T.TLoadtype, r);
        a->SetRowCount(8);
        for (int k = 0; k < 8; ++k)
          CellOf(a, TDtransientColumn::Amplitude, k)->SetFloat((k < 4 ? k : 8 - k) * (r + 1) * 2.5L);
      }
      break;
    case TLoad::Random:
      P.LoadType = TLoadType::Random;
      P.RandomMaxFrequency = 50;
      P.RandomMinFrequency = 1;
      P.NumberOfPoints = 6;
      P.ObservationPeriod = 20;
      T.Trandom->SetRowCount(2);
      for (int r = 0; r < 2; ++r) {
        // Locations 1 and 3; each spectrum has 6 values to match NumberOfPoints, 0.5 + k·(r + 1):
        // 0.5 to 5.5 in steps of 1 for row 0 and 0.5 to 10.5 in steps of 2 for row 1.
        CellOf(T.Trandom, TTrandomColumn::Location, r)->SetInteger(r == 0 ? 1 : 3);
        TGridTable* s = LoadValues(T.Trandom, r);
        s->SetRowCount(6);
        for (int k = 0; k < 6; ++k) CellOf(s, TTspectrumColumn::Value, k)->SetFloat(0.5L + k * (r + 1));
      }
      break;
  }
}

// Small hand-worked projects whose files the tests spell out.

// Two battered piles with interaction and a weakened pile-cap side soil; no
// mass components (first mass 0); harmonic frequencies of 2, 1 and 0.5 Hz.
inline void PumpOnTwoPiles(TProgramData& p) {
  TProjectTables& t = p.Tables();
  p.Title = QStringLiteral("Pump on two piles");
  p.StiffnessMatrix = 0;
  p.FoundationKind = TFoundationKind::Pile;
  p.FootingLength = 3;
  p.FootingWidth = 1.5L;
  p.TotalMass = 12.5L;
  p.InertiaX = 3;
  p.InertiaY = 4;
  p.InertiaZ = 5.25L;
  // Radius 0.25 gives area π·0.25² ≈ 0.19635 and inertia π·0.25⁴/4 ≈ 3.068e-3, the polar one twice
  // that; the one element of length 10 matches PileLength 10.
  SetRow(t.PileData, 0, PileElementRow, {10, 0.25L, 0.25L, 0.19634954L, 3.0679616e-3L, 3.0679616e-3L, 6.1359232e-3L});
  t.Pilecoord->SetRowCount(2);
  // The two piles stand 1.5 apart on the x axis, both battered by 5; row 1 is turned into the YZ
  // plane, while row 0 keeps the plane the table gives it.
  SetRow(t.Pilecoord, 0, BatteredPileRow, {-0.75L, 0, 5});
  SetRow(t.Pilecoord, 1, BatteredPileRow, {0.75L, 0, 5});
  CellOf(t.Pilecoord, TPilecoordColumn::BatterPlane, 1)->SetInteger(Code(TBatterPlane::YZ));
  p.Zc = 0.5L;
  p.PileLength = 10;
  p.PileUnitWeight = 24;
  p.StaticLoad = 150;
  p.PilePoisson = 0.25L;
  p.PileDamping = 0.02L;
  p.ShearCoefficient = 0.9L;
  p.PileModulus = 3e7L;
  SetRow(t.D, 0, SoilLayerRow, {150, 17.5L, 0.4L, 0.05L, 0.999999L});
  p.TipShearVelocity = 300;
  p.TipUnitWeight = 19;
  p.TipPoisson = 0.3L;
  p.TipDamping = 0.05L;
  SetRow(t.pilecapsoil, 0, CapSideLayerRow, {0.8L, 120, 16.5L, 0.3L, 0.05L, 0.25L});
  p.MaxFrequency = 2;
  p.MinFrequency = 1;
  p.StepFrequency = 0.5L;
  p.ForceZ = 10;
  p.CGZ = 0.5L;
  p.CBGlobalX = 1;
  p.CBGlobalY = 2;
  p.CBGlobalZ = 3;
}

// English units; two side layers ratio 0.999995 (a weakened zone for piles,
// none for the multilayer soil); two further elements with the soil column
// below; a random load; two mass components.
inline void TurbineMat(TProgramData& p) {
  TProjectTables& t = p.Tables();
  // Switched to English before any value is set, as FillProject does for Units 1.
  p.ConvertUnits(TUnits::English);
  p.Title = QStringLiteral("Turbine mat");
  p.FoundationKind = TFoundationKind::Multilayer;
  p.FootingShape = TFootingShape::Circular;
  p.FootingRadius = 10;
  p.TotalMass = 100;
  p.InertiaX = 2000;
  p.InertiaY = 2000;
  p.InertiaZ = 4000;
  p.Zc = 2;
  p.PileLength = 15;
  p.PileUnitWeight = 150;
  p.StaticLoad = 1000;
  p.PilePoisson = 0.2L;
  p.PileDamping = 0.02L;
  p.ShearCoefficient = 0.85L;
  p.PileModulus = 4.32e8L;
  t.MultiElement->SetRowCount(3);
  for (int r = 0; r < 3; ++r)
    SetRow(t.MultiElement, r, FoundationLayerRow, {2.0L * (r + 1), 10, 10, 314.15927L, 7853.9816L, 7853.9816L, 0.9L});
  SetRow(t.D, 0, SoilLayerRow, {500, 110, 0.35L, 0.05L, 0.999995L});
  t.Multisoil->SetRowCount(2);
  SetRow(t.Multisoil, 0, SoilColumnRow, {600, 115, 0.33L, 0.04L, 1, 0.5L});
  SetRow(t.Multisoil, 1, SoilColumnRow, {700, 120, 0.33L, 0.04L, 1, 0.5L});
  p.TipShearVelocity = 800;
  p.TipUnitWeight = 125;
  p.TipPoisson = 0.3L;
  p.TipDamping = 0.03L;
  p.LoadType = TLoadType::Random;
  p.RandomMaxFrequency = 40;  // Hz: 251.2 rad/s in the deck
  p.RandomMinFrequency = 2;
  p.NumberOfPoints = 3;
  p.ObservationPeriod = 15;
  // One spectrum row at location 3 with values 1, 2 and 3, as many as NumberOfPoints.
  CellOf(t.Trandom, TTrandomColumn::Location, 0)->SetInteger(3);
  TGridTable* spectrum = LoadValues(t.Trandom, 0);
  spectrum->SetRowCount(3);
  for (int k = 0; k < 3; ++k) CellOf(spectrum, TTspectrumColumn::Value, k)->SetFloat(k + 1);
  t.MassCal->SetRowCount(2);
  // Two equal components of 50 make up TotalMass 100, one at z 1 and one at z 3.
  SetRow(t.MassCal, 0, MassRow, {50, 0, 0, 1, 10, 10, 2});
  SetRow(t.MassCal, 1, MassRow, {50, 0, 0, 3, 10, 10, 2});
  p.CGZ = 2;
}

// A stratum under a transient vertical force; no stiffness matrix.
inline void PressOnStratum(TProgramData& p) {
  TProjectTables& t = p.Tables();
  p.Title = QStringLiteral("Press on stratum");
  p.StiffnessMatrix = 0;
  p.FoundationKind = TFoundationKind::Stratum;
  p.FootingLength = 2;
  p.FootingWidth = 1;
  p.TotalMass = 2;
  p.InertiaX = 0.5L;
  p.InertiaY = 0.5L;
  p.InertiaZ = 0.75L;
  p.Zc = 0.3L;
  p.FoundationDepth = 0.5L;
  p.BedrockDepth = 6;
  p.TipShearVelocity = 200;
  p.TipUnitWeight = 18;
  p.TipPoisson = 0.35L;
  p.TipDamping = 0.05L;
  p.LoadType = TLoadType::Transient;
  p.NumberOfPoints = 4;
  p.TimeInterval = 0.005L;
  CellOf(t.TLoadtype, TTLoadtypeColumn::Direction, 0)->SetInteger(3);
  TGridTable* amplitudes = LoadValues(t.TLoadtype, 0);
  amplitudes->SetRowCount(4);
  // Four amplitudes for NumberOfPoints 4: 0, 5, 10, then 5 again at k = 3.
  for (int k = 0; k < 4; ++k) CellOf(amplitudes, TDtransientColumn::Amplitude, k)->SetFloat(k == 3 ? 5.0L : 5.0L * k);
}

// The cells of a table that the deck carries, as text, row by row in the
// order of the table's deck layout (the columns kept by the front end only
// left out): what a deck read back must give again. The values of a load's
// row, laid out as Values, come before the row.
inline void AppendCells(const TGridTable* T, TDeckLayout Layout, QStringList& Out, TDeckLayout Values = {}) {
  // The header names the table and its row count, so tables that differ only in their number of
  // rows still give different lines.
  Out << T->objectName() + T->Caption() + QStringLiteral(": %1 rows").arg(T->RowCount());
  for (int r = 0; r < T->RowCount(); ++r) {
    QStringList row;
    for (const TDeckColumn& c : Layout) {
      if (c.Place == TDeckPlace::FrontEndOnly) continue;
      // A cell holding a table (a load row's values) is listed in full, with its own header,
      // through the Values layout; as the row's own line is added only after the loop, those
      // values come before it.
      if (dynamic_cast<const TTableColumn*>(T->Columns(c.Index)))
        AppendCells(T->Cells(c.Index, r)->AsTable(), Values, Out);
      else
        row << T->Cells(c.Index, r)->GetText();
    }
    Out << row.join(QLatin1Char(' '));
  }
}
// The same for a project table, the values of its loads' rows with theirs.
inline void AppendCells(const TProjectTables& Tables, TProjectTable Table, QStringList& Out) {
  // Trandom's values are laid out as Tspectrum and those of every other table as Dtransient.
  const TProjectTable values = Table == &TProjectTables::Trandom ? &TProjectTables::Tspectrum
                                                                 : &TProjectTables::Dtransient;
  AppendCells(Tables.*Table, DeckLayoutOf(Table), Out, DeckLayoutOf(values));
}

// The cells that the project's deck carries, table by table.
inline QStringList CarriedCells(const TProgramData& P) {
  using T = TProjectTables;
  // MassCal comes first for every project; a stratum adds no table of its own, and neither does a
  // harmonic load.
  QList<TProjectTable> tables{&T::MassCal};
  if (P.FoundationKind == TFoundationKind::HalfSpace) tables << &T::D1;
  if (P.FoundationKind == TFoundationKind::Pile) tables << &T::Pilecoord << &T::PileData << &T::D << &T::pilecapsoil;
  if (P.FoundationKind == TFoundationKind::Multilayer) tables << &T::MultiElement << &T::D << &T::Multisoil;
  if (P.LoadType == TLoadType::Transient) tables << &T::TLoadtype;
  if (P.LoadType == TLoadType::Random) tables << &T::Trandom;
  QStringList cells;
  for (TProjectTable t : tables) AppendCells(P.Tables(), t, cells);
  return cells;
}

inline QByteArray FileBytes(const QString& Name) {
  QFile f(Name);
  // A file that cannot be opened gives the same empty bytes as an empty file.
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.readAll();
}

inline bool PutFile(const QString& Name, const QByteArray& Bytes) {
  QFile f(Name);
  // False when the file cannot be opened or fewer bytes are written than given.
  return f.open(QIODevice::WriteOnly) && f.write(Bytes) == Bytes.size();
}

// The lines of a file ended by CR LF (or LF), without the line ends.
inline QStringList FileLines(const QString& Name) {
  // Latin-1 maps each byte to one character, so any byte sequence reads back.
  QString text = QString::fromLatin1(FileBytes(Name));
  // Dropping the final line end keeps split from adding an empty last line: a CR LF b CR LF gives
  // the lines a and b.
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines)
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  return lines;
}

inline QByteArray Lines(const QStringList& L) {
  // Every line, the last included, ends with CR LF: {"a", "b"} gives a CR LF b CR LF, and an empty
  // list a single CR LF.
  return (L.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

}  // namespace zavik::testing

// Readable failure output for texts (found beside Qt's types).
inline void PrintTo(const QString& S, std::ostream* Os) { *Os << '"' << S.toStdString() << '"'; }
// Bytes are printed as they are, without the quotes a QString gets.
inline void PrintTo(const QByteArray& S, std::ostream* Os) { *Os << S.toStdString(); }
