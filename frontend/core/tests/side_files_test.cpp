// The mass file ".kqm" and the geometry file ".kqt" written with every save,
// and what the save changes in the project on the way.
#include "SampleProjects.h"

#include "core/ProjectNames.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <functional>
#include <map>

namespace zavik {
namespace {

using namespace testing;

struct SideCase {
  const char* Name;
  std::function<void(TProgramData&)> Build;
  QStringList Mass;
  QStringList Geometry;
  long double PileLength;    // after the save
  long double CapThickness;  // after the save
};

void PrintTo(const SideCase& C, std::ostream* Os) { *Os << C.Name; }

class SideFilesTest : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideFilesTest, AreWrittenBesideTheDeck) {
  const SideCase& c = GetParam();
  QTemporaryDir dir;
  TProjectTables tables;
  TProgramData p(tables);
  c.Build(p);
  p.FileName = dir.filePath(QStringLiteral("job.v2.kqd"));
  p.SaveToFile();
  EXPECT_EQ(p.MassFileName, dir.filePath(QStringLiteral("job.v2.kqm")));
  EXPECT_EQ(p.GeometryFileName, dir.filePath(QStringLiteral("job.v2.kqt")));
  EXPECT_EQ(FileLines(p.MassFileName), c.Mass);
  EXPECT_EQ(FileLines(p.GeometryFileName), c.Geometry);
  EXPECT_EQ(p.PileLength, c.PileLength);
  EXPECT_NEAR(p.CapThickness, c.CapThickness, 1e-18);
}

void RectangleWithoutSideLayers(TProgramData& p) {
  p.FootingLength = 2;
  p.FootingWidth = 1;
}

void CircleWithTwoSideLayers(TProgramData& p) {
  p.FootingShape = TFootingShape::Circular;
  p.FootingRadius = 1.5L;
  p.Tables().D1->SetRowCount(2);
  CellOf(p.Tables().D1, TD1Column::Thickness, 0)->SetFloat(0.4L);
  CellOf(p.Tables().D1, TD1Column::Thickness, 1)->SetFloat(0.6L);
  CellOf(p.Tables().MassCal, TMassCalColumn::Mass, 0)->SetFloat(2.5L);
  p.CGX = -0.125L;
  p.CGY = 1234.5L;
  p.CBGlobalZ = 1e-300L;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Projects, SideFilesTest, ::testing::Values(
  SideCase{"RectangleWithoutSideLayers", RectangleWithoutSideLayers,
    {"0"},
    {"RECTANGULAR ", " 2 1 0.15", " 0", "SOIL", "HALF-SPACE", " 0", "2", "1 4", "2 0.8"},
    4, 0.15L},
  SideCase{"CircleWithTwoSideLayers", CircleWithTwoSideLayers,
    {"1", "2.5 0 0 0 0 0 0 ",
     "-1.25000000000000E-0001  1.23450000000000E+0003  0.00000000000000E+0000 ",
     " 0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000 ",
     " 0.00000000000000E+0000  0.00000000000000E+0000  1.00000000000000E-0300 "},
    {"CIRCULAR ", " 1.5 1.5 1", " 0", "SOIL", "HALF-SPACE", "2", "4", "1 0.4 ", "2 0.6 ",
     "3 4.5", "4 0.9"},
    4.5L, 1},
  SideCase{"BatteredPilesUnderACap", PumpOnTwoPiles,
    {"0"},
    {"RECTANGULAR ", " 3 1.5 0.8", "2", "10 ", "1 -0.75 0 ", "2 0.75 0 ", "ELEMENT", "1",
     "1 10 0.25 0.25 0.19634954 0.0030679616 0.0030679616 0.0061359232",
     "BATTERED", "1 0 5 ", "2 90 5 ", "SOIL", "PILE", "1", "3", "1 0.8 ", "2 10", "3 2"},
    10, 0.8L},
  SideCase{"MultilayerFoundation", TurbineMat,
    {"2", "50 0 0 1 10 10 2 ", "50 0 0 3 10 10 2 ",
     " 0.00000000000000E+0000  0.00000000000000E+0000  2.00000000000000E+0000 ",
     " 0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000 ",
     " 0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000 "},
    {"CIRCULAR ", " 10 10 2", " 0", "SOIL", "MULTILAYER", "1", "3", "1 2 ", "2 15", "3 3"},
    15, 2}),
  [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

// A pile length made up while saving stays in the project and reaches the
// next deck of a pile foundation.
TEST(SideFiles, PileLengthFromTheFootingReachesTheNextDeck) {
  QTemporaryDir dir;
  TProjectTables tables;
  TProgramData p(tables);
  PumpOnTwoPiles(p);
  p.PileLength = 0;
  p.FileName = dir.filePath(QStringLiteral("p.kqd"));
  p.SaveToFile();
  EXPECT_TRUE(FileLines(p.FileName).contains(QStringLiteral("0 0 0.5 0 24 ")));
  EXPECT_EQ(p.PileLength, 6);
  p.SaveToFile();
  EXPECT_TRUE(FileLines(p.FileName).contains(QStringLiteral("0 0 0.5 6 24 ")));
}


// A save that fails at one file's turn to be put in place leaves the deck
// and the side files of the save before it, and no file of its own. A folder
// standing where that file goes makes its rename fail, once the files before
// it in the save have been put in place.
struct CutCase {
  const char* Name;
  const char* Blocked;  // the file in whose place a folder stands; nullptr: none
};

void PrintTo(const CutCase& C, std::ostream* Os) { *Os << C.Name; }

class CutSaveTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutSaveTest, LeavesTheDeckAndSideFilesOfOneSave) {
  const CutCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString deck = dir.filePath(QStringLiteral("job.kqd"));
  const QStringList extensions{QStringLiteral(".kqd"), QStringLiteral(".kqm"), QStringLiteral(".kqt")};
  std::map<QString, QByteArray> first;
  {
    TProjectTables tables;
    TProgramData a(tables);
    CircleWithTwoSideLayers(a);
    a.Title = QStringLiteral("Project A");
    a.FileName = deck;
    a.SaveToFile();
  }
  for (const QString& ext : extensions) first[ext] = FileBytes(SideFileName(deck, ext));

  TProjectTables tables;
  TProgramData b(tables);
  RectangleWithoutSideLayers(b);
  b.Title = QStringLiteral("Project B");
  b.FileName = deck;
  tables.SetModified(true);
  const QString blocked = c.Blocked ? SideFileName(deck, QLatin1String(c.Blocked)) : QString();
  if (c.Blocked) {
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked));
    ASSERT_TRUE(PutFile(blocked + QStringLiteral("/in the way"), ""));
  }
  QString message;
  try {
    b.SaveToFile();
  } catch (const EInOutError& e) {
    message = e.Message();
  }
  EXPECT_EQ(message.isEmpty(), !c.Blocked) << message.toStdString();
  EXPECT_TRUE(message.contains(blocked)) << message.toStdString();
  for (const QString& ext : extensions) {
    SCOPED_TRACE(ext.toStdString());
    if (c.Blocked && ext == QLatin1String(c.Blocked)) continue;
    // Project B differs from A in every file: a save that went through
    // replaced each, a save that failed none.
    if (c.Blocked) {
      EXPECT_EQ(FileBytes(SideFileName(deck, ext)), first[ext]);
    } else {
      EXPECT_NE(FileBytes(SideFileName(deck, ext)), first[ext]);
    }
  }
  EXPECT_EQ(tables.Modified(), bool(c.Blocked));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{"job.kqd", "job.kqm", "job.kqt"}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Saves, CutSaveTest, ::testing::Values(
  CutCase{"NothingInTheWay", nullptr},
  CutCase{"AtTheDeck",       ".kqd"},
  CutCase{"AtTheMassFile",   ".kqm"},
  CutCase{"AtTheGeometry",   ".kqt"}),
  [](const auto& Info) { return std::string(Info.param.Name); });
// clang-format on

// A deck kept behind a symbolic link is written where the link points, and
// the link stays; a file keeps the permissions the user gave it.
TEST(SideFiles, ASaveKeepsALinkedDeckLinkedAndItsPermissions) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("decks")));
  const QString real = dir.filePath(QStringLiteral("decks/job.kqd"));
  const QString linked = dir.filePath(QStringLiteral("job.kqd"));
  ASSERT_TRUE(PutFile(real, "TITLE=Old\r\n"));
  const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(real, mode));
  ASSERT_TRUE(QFile::link(real, linked));
  TProjectTables tables;
  TProgramData p(tables);
  RectangleWithoutSideLayers(p);
  p.Title = QStringLiteral("New");
  p.FileName = linked;
  p.SaveToFile();
  EXPECT_TRUE(QFileInfo(linked).isSymLink());
  EXPECT_TRUE(FileLines(real).contains(QStringLiteral("TITLE=New")));
  EXPECT_EQ(QFile::permissions(real) & ~(QFile::ReadUser | QFile::WriteUser), mode);
  EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("job.kqm"))));
}


// What a save killed while it wrote its files left beside the deck goes with
// the next save, once it is older than any save takes; a younger one may be
// another program's save under way, and stays.
TEST(SideFiles, TheNextSaveRemovesWhatAKilledSaveLeft) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString old = dir.filePath(QStringLiteral("job.kqd.zavik-1x2y3z"));
  const QString young = dir.filePath(QStringLiteral("job.kqm.zavik-4u5v6w"));
  const QString other = dir.filePath(QStringLiteral("jobs.kqd.zavik-7r8s9t"));
  for (const QString& f : {old, young, other}) ASSERT_TRUE(PutFile(f, "TITLE=Cut\r\n"));
  for (const QString& f : {old, other}) {
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
  }
  TProjectTables tables;
  TProgramData p(tables);
  RectangleWithoutSideLayers(p);
  p.FileName = dir.filePath(QStringLiteral("job.kqd"));
  p.SaveToFile();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{"job.kqd", "job.kqm", "job.kqm.zavik-4u5v6w", "job.kqt", "jobs.kqd.zavik-7r8s9t"}));
}

}  // namespace
}  // namespace zavik
