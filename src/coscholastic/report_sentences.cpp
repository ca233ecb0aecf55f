/*
 * Holds the wording of the co-scholastic report card as fixed lists that callers read by
 * reference. Each list is a function-local static, built by list() from UTF-16 literals on the
 * first call and kept unchanged until the program ends, so no set-up call is needed. Position
 * carries the meaning: an index picks a life skill in the outer array, a sentence in a list, or
 * the sentences that go with a skill's name. sentencesOfSkill() relies on coCurricularSkills() and
 * skillSentences() running in the same order.
 */
#include "coscholastic/report_sentences.h"

namespace quenlo::coscholastic {
namespace {

using List = QStringList;

// Keeps the order of the literals. fromUtf16() is given no length, so it reads each text up to its
// terminating zero and copies it into the QString; the finished list no longer depends on the
// pointers.
List list(std::initializer_list<const char16_t*> texts) {
    List out;
    for (const char16_t* t : texts) out << QString::fromUtf16(t);
    return out;
}

}  // namespace

// The outer index is the life skill counted from 0, the inner one the sentence:
// lifeSkillSentences()[1][0] is "Finds a workable solution to the problem", the first sentence of
// skill 02.
const std::array<QStringList, kLifeSkillItems>& lifeSkillSentences() {
    // The constant fixes the size of the array. One list too many does not compile, but one too
    // few does, and the last skill would then have an empty list, so kLifeSkillItems and this
    // initializer have to change together.
    static const std::array<QStringList, kLifeSkillItems> lists{
        list({
            u"Is aware of his/her physical/social and emotional self",
            u"Self respecting",
            u"Aware of his/her strengths and weaknesses",
            u"Adopts optimistic approach",
            u"Has the confidence to face challenges"}),
        list({
            u"Finds a workable solution to the problem",
            u"Handles various problems effectively",
            u"Identifies and states the problem",
            u"Views problems as a stepping stone to success",
            u"Finds ways to solve different kinds of conflicts"}),
        list({
            u"Is decisive and convincing",
            u"Is able to find different alternatives to solve problems",
            u"Is able to analyse the alternatives critically",
            u"Takes decisions logically",
            u"Shows readiness to face challenges"}),
        list({
            u"Assesses the statements and arguments",
            u"Examines the problems closely",
            u"Listens carefully and gives feedback",
            u"Tries to find out alternatives and solutions",
            u"Questions relevantly"}),
        list({
            u"Ability to find creative and constructive solutions to problems and issues",
            u"Is independent in thinking",
            u"Has fluency in expression",
            u"Has rich imagination and is able to think out of the box",
            u"Can make independent judgement in crucial matters"}),
        list({
            u"Is able to interact effectively with peers and teachers",
            u"Is very cheerful and friendly",
            u"Exhibits fine etiquettes and other social skills",
            u"Finds it natural and easy to share and discuss the feelings with others",
            u"Responsive to others"}),
        list({
            u"Contributes frequently to group conversations",
            u"Knows the difference between assertive, aggressive and submissive manners of communication",
            u"Is able to make use of speech, action and expression while communicating",
            u"Exhibits good listening skills",
            u"Uses gestures, facial expressions and voice intonation to emphasize points"}),
        list({
            u"Demonstrates ability to respect others",
            u"Is concerned about the problems in the society/community",
            u"Is able to reach out to the friends who are in need of extra help",
            u"Is tolerant with diversity",
            u"Is sensitive towards the environment"}),
        list({
            u"Is able to identify his/her emotions",
            u"Manages his/her emotions",
            u"Shares his/her feelings with peer group, teachers and parents",
            u"Can express his/her feelings in a healthy manner",
            u"Remains cool and calm under adverse conditions"}),
        list({
            u"Is able to identify the different stress related situations",
            u"Copes with stress in an effective manner",
            u"Is optimistic in handling different stress inducing situations",
            u"Able to react positively under critical situations",
            u"Remains composed and collected in stressful situations"}),
};
    return lists;
}

// The list is built the first time this runs, and a second thread arriving meanwhile waits until
// it is complete. Later calls only hand back the reference, so calling this inside a loop costs
// next to nothing.
const QStringList& workEducationSentences() {
    // Some sentences come close to those of the third skill in skillSentences() without being
    // equal: here it is "step-by-step" with no full stop, there "step by step" with one. Comparing
    // texts between the two lists finds no match.
    static const QStringList l = list({
        u"Has a collaborative approach towards the process of learning",
        u"Is Innovative in ideas",
        u"Plans and adheres to timelines",
        u"Is Involved and motivated",
        u"Demonstrates a positive attitude",
        u"Is helpful, guides and facilitates others",
        u"Demonstrates an understanding of correlation with real life situations",
        u"Has a step-by-step approach to solving a problem",
        u"Has clear understanding of output to be generated",
        u"Is able to apply the theoretical knowledge into practical usage"});
    return l;
}

// Several arts share one flat list, and nothing in the data marks which sentence belongs to which.
// A caller who wants a subset has to go by index, such as 6 for "Sketches or paints" and 10 for
// "Sings and plays instrumental music".
const QStringList& visualArtsSentences() {
    static const QStringList l = list({
        u"Takes an innovative and creative approach",
        u"Shows aesthetic sensibilities",
        u"Displays observation skills",
        u"Demonstrates interpretation and originality",
        u"Corelates with real life",
        u"Shows willingness to experiment with different art modes and mediums",
        u"Sketches or paints",
        u"Generates computer animation",
        u"Demonstrates proportion in size and clarity",
        u"Understands the importance of colour, balance and brightness",
        u"Sings and plays instrumental music",
        u"Dances and acts in drama",
        u"Awareness and appreciation of works of artists",
        u"Demonstrates appreciation skills",
        u"Participates actively in aesthetic activities at various levels",
        u"Takes initiative to plan, create and direct various creative events",
        u"Reads and shows a degree of awareness of particular domain of art",
        u"Experiments with art forms",
        u"Shows a high degree of imagination and innovation",
        u"Displays artistic temperament in all of his/her actions in school and outside"});
    return l;
}

// Attitudes to teachers, schoolmates and school programmes are three separate lists, each counted
// from 0. An index therefore means nothing without the list it came from.
const QStringList& teacherAttitudeSentences() {
    static const QStringList l = list({
        u"Shows decency and courtesy to teachers inside and outside the class",
        u"Demonstrates positive attitudes towards learning",
        u"Takes suggestions and criticism in the right spirit",
        u"Respects teachers",
        u"Accepts norms and rules of the school",
        u"Communicates his/her thoughts with teachers",
        u"Confides his/her problems with teachers",
        u"Shows honesty and sincerity towards teachers",
        u"Feels free to ask questions",
        u"He/she is helpful to teachers"});
    return l;
}

// Sentences here contain commas and brackets as plain text. A list joined with commas could not be
// split back into the same sentences.
const QStringList& schoolMatesAttitudeSentences() {
    static const QStringList l = list({
        u"Is friendly with most of the classmates",
        u"Expresses ideas and opinions freely in a group",
        u"Is receptive to ideas and opinion of others",
        u"Treats classmates as equals (without any sense of superiority or inferiority)",
        u"Sensitive and supportive towards peers and differently abled schoolmates",
        u"Treats peers from different social, religious and economic background without any discrimination",
        u"Respects opposite gender and is comfortable in their company",
        u"Does not bully others",
        u"Deals with aggressive behaviour (bullying) by peers tactfully",
        u"Shares credit and praise with team members and peers"});
    return l;
}

// The list is const, so a caller who wants to drop or reorder sentences works on a copy.
// QStringList shares its data until the first change, which keeps such a copy cheap.
const QStringList& schoolProgrammeSentences() {
    static const QStringList l = list({
        u"Attaches a lot of importance to school activities and programmes",
        u"Participates in school activities relating to improvement of environment",
        u"Enthusiastically participates in school programmes",
        u"Shoulders responsibility happily",
        u"Confronts any one who criticizes school and school programmes",
        u"Insists on parents to participate/witness school programmes",
        u"Participates in community activities relating to environment",
        u"Takes care of school property",
        u"Sensitive and concerned about environmental degradation",
        u"Takes initiative in planning activities for the betterment of the environment"});
    return l;
}

// Sentences on one theme stand together, for example national symbols at indexes 1 to 3 and care
// for living things at 24 to 26, but no marker separates the themes. A sentence inserted in the
// middle moves every later index up by one.
const QStringList& valueSystemSentences() {
    // "Respects opposite gender" is a whole sentence here and also the beginning of a longer one
    // in schoolMatesAttitudeSentences(). Only a comparison of the full text tells the two apart.
    static const QStringList l = list({
        u"Is aware of the Directive Principle and Fundamental Rights enshrined in the Constitution",
        u"Sings National Anthem and patriotic songs with decorum",
        u"Attends hoisting of National Flag with respect and decorum",
        u"Understands the meaning of tri colour and the Ashok Chakra",
        u"Takes interest in the National Freedom Struggle",
        u"Displays pride in being an Indian citizen",
        u"Participates in celebration of Republic Day and Independence Day with enthusiasm",
        u"Reads biographies of freedom fighters",
        u"Stays alert and raises voice against divisive forces",
        u"Respects armed forces and paramilitary forces",
        u"Respects Indian diversity",
        u"Maintains peace and love",
        u"Shows a proactive and responsible behavior during crises",
        u"Helpful towards disadvantaged section of the society",
        u"Renders social work enthusiastically",
        u"Actively participates in community development programmes of the school",
        u"Respects opposite gender",
        u"Respects teachers from different religious and linguistic communities",
        u"Takes up issues in case of indignity to women",
        u"Kind and helpful towards classmates and people of community",
        u"Reads and discusses about the Indian culture and heritage",
        u"Appreciates diversity of cultures, social practices and more",
        u"Treasures the belongings of the school, community and the country with a sense of pride",
        u"Protects and prevents defacing of national monuments",
        u"Shows compassion for living creatures",
        u"Takes active interest in maintaining flora, fauna, plants and gardens",
        u"Participates in movements for protecting endangered animals and green cover",
        u"Takes care to clean classroom, school and neighbourhood",
        u"Experiments to find new solutions",
        u"Analyzes and critically evaluates events on the basis of data and information",
        u"Questions and verifies knowledge",
        u"Explains processes and products logically",
        u"Takes care of school furniture and property",
        u"Resists defacing and decimation of public property",
        u"Does not fight and harm others",
        u"Does not affiliate to groups and communities who believe and promote violence",
        u"Makes an effort to improve academic performance in school",
        u"Makes special efforts to improve on Co-Scholastic areas",
        u"Strives to identify potential and actualize with effort",
        u"Aspires and strives for excellence in education and life"});
    return l;
}

// Every caller reads the same object, so a reworded sentence changes wherever this list is
// offered.
const QStringList& healthSentences() {
    static const QStringList l = list({
        u"Demonstrates physical fitness and agility",
        u"Displays courage and determination",
        u"Demonstrates flexibility of the body",
        u"Demonstrates sportsmanship",
        u"Follows all safety norms of games and sports",
        u"Follows rules of the games",
        u"Has undergone training and coaching in the chosen sports and games items",
        u"Makes strategic decisions within the games",
        u"Organizes and provides leadership in this area",
        u"Takes initiative and interest in Physical Education and Wellness"});
    return l;
}

// These names are keys as well as captions: sentencesOfSkill() compares against them and uses the
// position found as an index into skillSentences(). A name that is moved, added or removed needs
// the same change there. A fifth name alone would send index 4 into an array of four, and
// operator[] of std::array does not check its range.
const QStringList& coCurricularSkills() {
    static const QStringList l = list({
        u"Literary and Creative Skill",
        u"Scientific Skill",
        u"Info and Comm. Technology [ICT]",
        u"Organisational and Leadership Skill"});
    return l;
}

// A slash joins two names within one entry: "NCC / NSS" is the single entry at index 1. Spaces
// count in an exact comparison, so compare with the entries themselves and not with a retyped
// name.
const QStringList& healthActivities() {
    static const QStringList l = list({
        u"Sports / Indigenous Sports",
        u"NCC / NSS",
        u"Scouting and Guiding",
        u"Swimming",
        u"Gymnastics",
        u"Yoga",
        u"First Aid",
        u"Gardening /  Shramdan"});
    return l;
}

// The levels widen with the index, from an activity simply done at 0, through class, school and
// district, to state and national at 4. Sorting the list by text would lose that order.
const QStringList& activityLevels() {
    static const QStringList l = list({
        u"Activity Done",
        u"Inter Class / House",
        u"Inter School / Cluster",
        u"Inter District / Regional",
        u"Inter State / National"});
    return l;
}

// The outer index follows coCurricularSkills(): 0 literary, 1 scientific, 2 technology, 3
// leadership. These sentences end in a full stop, unlike those of the other sentence lists, so
// code that joins or prints both kinds has to allow for the difference.
const std::array<QStringList, 4>& skillSentences() {
    // A sentence alone does not tell which skill it came from: "Is a keen observer and is able to
    // take decisions." stands in both the second and the fourth list.
    static const std::array<QStringList, 4> lists{
        list({
            u"Composes poems or lyrics.",
            u"Writes short stories.",
            u"Writes literary criticism.",
            u"Participates actively in literary and creative activities at different levels.",
            u"Plans and organizes literary events like debates, recitation, book clubs etc.",
            u"Reads books and shows a high degree of awareness in the field of literature.",
            u"Appreciates well written or spoken pieces representing various genres (prose, poetry, plays.",
            u"Expresses ideas and opinions creatively in different forms.",
            u"Displays originality of ideas and opinions.",
            u"Is able to inspire others and involve a large part of the school and community."}),
        list({
            u"Verifies existing knowledge before accepting.",
            u"Does not get carried away by rumours and media reports.",
            u"Tries to find new and more effective solutions to problems.",
            u"Conducts experiments with efficiency and effectiveness.",
            u"Takes keen interest in scientific activities in laboratory and field-based experiment.",
            u"Takes the initiative to plan, organize and evaluate various science-related events.",
            u"Shows a high degree of curiosity and reads science-related literature.",
            u"Is a keen observer and is able to take decisions.",
            u"Displays good experimental skills and a practical knowledge of every day phenomena.",
            u"Making use of technology in making projects and models."}),
        list({
            u"Is efficient in handling IT equipments and gadgets.",
            u"Has a step by step approach to solving a problem.",
            u"Is able to apply theoretical knowledge into practical usage.",
            u"Plants and adheres to activity and project time lines.",
            u"Takes initiative in organizing and participating in technology related events.",
            u"Takes keen interest in computer related activities.",
            u"Is helpful, guides and facilitates others.",
            u"Is a keen observer and is able to make decisions.",
            u"Is innovative in ideas.",
            u"Adheres to ethical norms of using technology."}),
        list({
            u"Helps and organizes events in that capacity.",
            u"Demonstrates ability to work in teams.",
            u"Can organize work groups in short time.",
            u"Actively participates in various clubs in the school.",
            u"Represents class, school, inter-school and at various other levels.",
            u"Takes initiative to plan and manage different kinds of events.",
            u"Exhibits collaboration and co-ordination skills while executing the tasks.",
            u"Displays originality of ideas and the ability to see them through.",
            u"Delivers assigned jobs with responsibility.",
            u"Is a keen observer and is able to take decisions."}),
};
    return lists;
}

// Looks up the position of the name and returns the list at that position: "Scientific Skill" is
// found at 1 and yields the list beginning "Verifies existing knowledge before accepting." The
// comparison is case sensitive and trims nothing, so "scientific skill" is not found. The caller
// gets its own QStringList, which shares the data until it is changed.
QStringList sentencesOfSkill(const QString& skill) {
    const QStringList& skills = coCurricularSkills();
    // QStringList counts with the signed qsizetype while std::array is indexed with size_t, hence
    // the cast below; i starts at 0, so it cannot turn a negative value into a huge index.
    for (qsizetype i = 0; i < skills.size(); ++i)
        if (skills[i] == skill) return skillSentences()[size_t(i)];
    // An empty list is the ordinary answer for an unknown or empty name, so callers need no check
    // beforehand.
    return {};
}

}  // namespace quenlo::coscholastic
