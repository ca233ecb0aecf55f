#pragma once
// The report card's own wording of the co-scholastic part: the sentences
// offered for each report-card item, in their order, and the skills,
// activities and levels of areas 3A and 3B. They differ from the captions of
// the entry sheets.

#include <QString>
#include <QStringList>
#include <array>

namespace quenlo::coscholastic {

inline constexpr int kLifeSkillItems = 10;

// Life skills 01 to 10, five sentences each.
const std::array<QStringList, kLifeSkillItems>& lifeSkillSentences();
const QStringList& workEducationSentences();        // 10
const QStringList& visualArtsSentences();           // 20
const QStringList& teacherAttitudeSentences();      // 10
const QStringList& schoolMatesAttitudeSentences();  // 10
const QStringList& schoolProgrammeSentences();      // 10
const QStringList& valueSystemSentences();          // 40
const QStringList& healthSentences();               // 10, offered in both rows of 3B

const QStringList& coCurricularSkills();  // the four skills of 3A
const QStringList& healthActivities();    // the eight activities of 3B
const QStringList& activityLevels();      // the five levels of 3B
// The ten sentences of a skill named exactly; none for any other text.
QStringList sentencesOfSkill(const QString& skill);

}  // namespace quenlo::coscholastic
