// The project's single values in the deck: a value that a deck line carries
// comes back from the deck read back as the deck holds it, in every
// foundation system and load that writes its line, and stays at its default
// in the others; every value placed on a deck line is carried by some
// project.
#include "SampleProjects.h"

#include "core/DeckLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace zavik {
namespace {

using namespace testing;

// The text of the value as the deck holds it.
QString DeckText(const TProgramData& P, TField Field) {
  const TFieldMember& m = MemberOf(Field);
  return m.Whole ? QString::number(P.*m.Whole) : DeckFloatToStr(P.*m.Real * Description(Field).DeckScale);
}

bool OnDeckLine(TField Field) {
  for (TField f : DeckLines::Elsewhere)
    if (f == Field) return false;
  return true;
}

TEST(DeckFields, EachValueComesBackAsWrittenOrKeepsItsDefaultAndEveryLineIsWritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::set<TField> carried;
  // Circular and rectangular footings; the harmonic load's point referred to
  // the centre of base (Harmonic) and to the centre of gravity (Quadratic).
  for (TSystem system :
       {TSystem::HalfSpace, TSystem::HalfSpacePlain, TSystem::Stratum, TSystem::Pile, TSystem::Multilayer}) {
    for (TLoad load : {TLoad::Harmonic, TLoad::Quadratic, TLoad::Transient, TLoad::Random}) {
      SCOPED_TRACE(std::string(Name(system)) + Name(load));
      TProjectTables tables;
      TProgramData p(tables);
      FillProject(p, system, load, 2);
      // Every real a value of its own; the counts stay in step with the tables.
      for (TField field : AllFields)
        if (const auto real = MemberOf(field).Real) p.*real = 1.25L + 0.5L * int(field);
      p.FileName = dir.filePath(QStringLiteral("fields.kqd"));
      p.SaveToFile();

      TProjectTables readTables;
      QString message;
      const auto again = TProgramData::CreateFromFile(readTables, p.FileName, message);
      ASSERT_TRUE(message.isEmpty()) << message.toStdString();
      for (TField field : AllFields) {
        if (!OnDeckLine(field)) continue;
        SCOPED_TRACE(Description(field).Name);
        // Not in this project's deck: the default of a project read back.
        if (FieldValue(*again, field) == 0 && FieldValue(p, field) != 0) continue;
        EXPECT_EQ(DeckText(*again, field), DeckText(p, field));
        carried.insert(field);
      }
    }
  }
  for (TField field : AllFields) {
    if (!OnDeckLine(field)) continue;
    EXPECT_TRUE(carried.count(field)) << Description(field).Name << " is in no deck";
  }
}

}  // namespace
}  // namespace zavik
