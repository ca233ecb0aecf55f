/*
 * Supplies the row texts and names for the printed sheets. printRowTexts picks an area's source:
 * some areas reuse the window's indicators through windowRows, others have their own wording here
 * and go through ownRows. Either way the result is one list per block, with the indicators first,
 * then the average caption and the grade caption, which is the order of the cells in a SheetArea
 * block. printoutName is independent of these texts.
 */
#include "coscholastic/sheet_print_texts.h"

#include "coscholastic/sheet_texts.h"

namespace quenlo::coscholastic {
namespace {

using Block = std::initializer_list<const char16_t*>;

// The two captions go last because a block's average and grade cells follow its marks. Ten
// indicators thus give twelve texts, and the text at index i belongs to row i + 1 of the block.
// Nothing here checks the number of indicators against marksPerBlock, so a text added or removed
// shifts the captions away from their cells.
QStringList rows(Block indicators, const QString& average, const QString& grade) {
    QStringList out;
    for (const char16_t* t : indicators) out << QString::fromUtf16(t);
    return out << average << grade;
}

// The window's indicators under the printed sheet's average and grade labels.
QVector<QStringList> windowRows(AreaId area, const QString& average, const QString& grade) {
    QVector<QStringList> out;
    // The indicators belong to the window's texts and are const, so the captions are appended to a
    // copy. The number of blocks and of rows follows whatever sheetTexts holds for the area.
    for (const QStringList& indicators : sheetTexts(area).indicators) out << (QStringList(indicators) << average << grade);
    return out;
}

// The order of the blocks in the argument is the order of the result: the first inner list is
// block 1. Initializer lists do not own their elements, so the texts are turned into QStrings
// here, before the call ends, and the lists themselves must not be kept.
QVector<QStringList> ownRows(std::initializer_list<Block> blocks, const QString& average, const QString& grade) {
    QVector<QStringList> out;
    for (const Block& b : blocks) out << rows(b, average, grade);
    return out;
}

// The captions are used in two sets: kPoints with kGrade, without colons, and kPoint with
// kGradeColon. Being namespace-scope QStrings, they are set up at program start, so the functions
// below should not be called from another file's static initialisers.
const QString kPoints = QStringLiteral("Average Points");
const QString kPoint = QStringLiteral("Average Point:");
const QString kGrade = QStringLiteral("Grade");
const QString kGradeColon = QStringLiteral("Grade:");

// Three blocks of ten indicators, matching the 3 and 10 in the area's SheetArea entry. The texts
// are matched to stored marks by position alone, so swapping two lines would print a mark beside
// the wrong indicator.
QVector<QStringList> lifeSkills910() {
    return ownRows(
        {{u"Knows his/her strengths and weaknesses", u"Demonstrates internal/External locus of control",
          u"Knows her/his way of dealing with people, events, and things", u"Recognizes and analyzes a problem",
          u"Collects relevant information from reliable sources", u"Evaluates each alternative for solution",
          u"Chooses the best alternative and shows originality and innovation",
          u"Demonstrates fluency in ideas - get lots of New ideas", u"Open to modification and flexibility in thinking",
          u"Demonstrates divergent (out-of-the-box) thinking"},
         {u"Helps classmates in case of difficulties", u"Seeks feedback from teachers and peers for self-improvement",
          u"Actively listens and pays attention to others", u"Sees and appreciates others' point of view",
          u"Draws attention of others when speaking in school", u"Explains and articulates a concept in simple language",
          u"Sensitive to the needs of differently abled students",
          u"Demonstrates Leadership Skills, like responsibillity, initiative etc.",
          u"Demonstrates awareness of norms and social conducts and follows them",
          u"Helps develop skills and competencies in others"},
         {u"Is optimistic", u"Believes in self-self confidance and thinks - I can",
          u"Manages Scholastics, Co-Scholastics and personal challenges", u"If unsuccessful, gracefully takes the task again",
          u"Seeks help of teachers and classmates in difficult situations",
          u"Does not get into unhealthy habits when under stress",
          u"Maintains decency under stressful interpersonal situations",
          u"Expresses feelings and reactions frankly in the class", u"Supports and empathises with others",
          u"Politely declines, when he/she does not want to undertake a task"}},
        kPoints, kGrade);
}

// Three blocks of ten again. Block 2 begins with "Is friendly with most of the classmates", which
// therefore belongs to cell 1 * 12 + 1 = 13 of the sheet.
QVector<QStringList> attitude() {
    return ownRows(
        {{u"Shows decency and courtesy to teachers inside and outside the class",
          u"Demonstrates positive attitudes towards learning", u"Takes suggestions and criticism in the right spirit",
          u"Respects teachers' instructions", u"Accepts norms and rules of the school",
          u"Communicates his/her thoughts with teachers", u"Confides his/her problems with teachers",
          u"Shows honesty and sincerity towards teachers", u"Feels free to ask questions", u"Helpful to teachers"},
         {u"Is friendly with most of the classmates", u"Expresses ideas and opinions freely in a group",
          u"Is receptive to ideas and opinion of others",
          u"Treats classmates as equals (without superiority or inferiority",
          u"Sensitive and supportive towards peers and other schoolmates",
          u"Treats peers from different background without any discrimination",
          u"Respects opposite gender and is comfortable in their company", u"Does not bully others",
          u"Deals with aggressive behaviour (bullying) by peers tactfully",
          u"Shares credit and praise with team members and peers"},
         {u"Attaches a lot of importance to school activities and programmes",
          u"Participates in school activities relating to improvement of environment",
          u"Enthusiastically participates in school programmes", u"Shoulders responsibility happily",
          u"Confronts any one who criticizes school and school programmes",
          u"Insists on parents to participate/witness school programmes",
          u"Participates in community activities relating to environment", u"Takes care of school property",
          u"Sensitive and concerned about environmental degradation",
          u"Takes initiative in planning for better environment"}},
        kPoints, kGrade);
}

// Four blocks of ten. Some indicators are split over two literals with no comma between them,
// which the compiler joins into one text: the first block has eleven literals but ten rows. A
// comma put at such a break would add a row, and one lost between two indicators would merge them;
// either moves every later text of the block to the wrong mark.
QVector<QStringList> coCurricular() {
    return ownRows(
        {{u"Composes poems or lyrics", u"Writes short stories", u"Writes literary criticism",
          u"Participates actively in literary and creative activities at school, inter school, state, national and "
          u"international levels",
          u"Plans and organizes literary events like debates, recitation, book clubs etc.",
          u"Reads books and shows a high degree of awareness in the field of literature",
          u"Appreciates well written or spoken pieces representing various genres (prose, poetry, plays)",
          u"Expresses ideas and opinions creatively in different forms", u"Displays originality of ideas and opinions",
          u"Is able to inspire others and involve a large part of the school and community in different events"},
         {u"Verifies existing knowledge before accepting", u"Does not get carried away by rumours and media reports",
          u"Tries to find new and more effective solutions to problems",
          u"Conducts experiments with efficiency and effectiveness",
          u"Takes keen interest in scientific activities in laboratory and field-based experiment at school, "
          u"inter-school, state, national and international level",
          u"Takes the initiative to plan, organize and evaluate various science-related events like quizzes, seminars, "
          u"model making etc.",
          u"Shows a high degree of curiosity and reads science-related literature",
          u"Is a keen observer and is able to take decisions",
          u"Displays good experimental skills and a practical knowledge of every day phenomena",
          u"Making use of technology in making projects and models"},
         {u"Is efficient in handling IT equipments and gadgets", u"Has a step by step approach to solving a problem",
          u"Is able to apply theoretical knowledge into practical usage",
          u"Plants and adheres to activity and project time lines",
          u"Takes initiative in organizing and participating in technology related events e.g IT fairs, competitions "
          u"etc.",
          u"Takes keen interest in computer related activities", u"Is helpful, guides and facilitates others",
          u"Is a keen observer and is able to make decisions", u"Is innovative in ideas",
          u"Adheres to ethical norms of using technology"},
         {u"Helps and organizes events in that capacity", u"Demonstrates ability to work in teams",
          u"Can organize work groups in short time",
          u"Actively participates in School Clubs, e.g. Science, Eco-Clubs, Health and Wellness Clubs, Heritage Clubs "
          u"and other clubs",
          u"Represents class, school, inter-school and at various other levels",
          u"Takes initiative to plan and manage different kinds of events like festivals, environment week, fund "
          u"raisers, seminars, quizzes, arranging morning assembly etc.",
          u"Exhibits collaboration and co-ordination skills while executing the tasks",
          u"Displays originality of ideas and the ability to see them through",
          u"Delivers assigned jobs with responsibility", u"Is a keen observer and is able to take decisions"}},
        kPoint, kGradeColon);
}

// One block of ten, but still inside an outer list, so the result has the same shape as for the
// other areas: a single entry with twelve texts.
QVector<QStringList> health() {
    return ownRows({{u"Demonstrates physical fitness and agility", u"Displays courage and determination",
                     u"Demonstrates flexibility of the body", u"Demonstrates sportsmanship",
                     u"Follows all safety norms of games and sports", u"Follows rules of the games",
                     u"Has undergone training and coaching in the chosen sports",
                     u"Makes strategic decisions within the games", u"Organizes and provides leadership in this area",
                     u"Takes initiative and interest in Physical Education and Wellness"}},
                   kPoint, kGradeColon);
}

}  // namespace

// The outer index is block - 1 and the inner one row - 1: for Attitude, [1][2] is "Is receptive to
// ideas and opinion of others", the text of markCell(2, 3), cell 15. LifeSkills68 gets an empty
// list, so a caller must not reach for a first block without checking. A change to the window's
// indicators reaches the printout of WorkEducation, Arts and ValueSystem; the four areas with
// their own lists keep their wording. The lists are built anew on each call, so fetch them once
// per printout rather than once per cell.
QVector<QStringList> printRowTexts(AreaId area) {
    switch (area) {
    case AreaId::LifeSkills68: return {};
    case AreaId::LifeSkills910: return lifeSkills910();
    case AreaId::WorkEducation: return windowRows(area, kAverageLabel, kGradeLabel);  // the window's labels
    case AreaId::Arts: return windowRows(area, kPoints, kGrade);
    case AreaId::Attitude: return attitude();
    case AreaId::ValueSystem: return windowRows(area, kPoint, kGradeColon);
    case AreaId::CoCurricular: return coCurricular();
    case AreaId::Health: return health();
    }
    // Reached just for a value that is no AreaId enumerator; the switch has no default, so
    // compilers can warn when a new one lacks its case.
    return {};
}

// These names carry no section number, unlike the window captions: WorkEducation is "Work
// Education" here and "2B - Work Education" there. The two life skills areas share one name, so
// code that has to tell them apart needs the AreaId itself.
QString printoutName(AreaId area) {
    switch (area) {
    case AreaId::LifeSkills68:
    case AreaId::LifeSkills910: return QStringLiteral("Life Skills");
    case AreaId::WorkEducation: return QStringLiteral("Work Education");
    case AreaId::Arts: return QStringLiteral("Visual and Performing Arts");
    case AreaId::Attitude: return QStringLiteral("Attitude");
    case AreaId::ValueSystem: return QStringLiteral("Value System");
    case AreaId::CoCurricular: return QStringLiteral("Co-Curricular Activities");
    case AreaId::Health: return QStringLiteral("Health and Physical Education");
    }
    return {};
}

}  // namespace quenlo::coscholastic
