/*
 * Keeps the fixed wording of the eight co-scholastic sheets in one table and builds from it the
 * text that names a single cell. sheetTexts picks a table entry by the numeric value of the area's
 * id, so the order of the table and the order of AreaId must agree. cellIndicator turns a cell
 * into block and row through the SheetArea, then takes the indicator from the table or, for
 * LifeSkills68, from a list the caller passes in. loadLifeSkillsTexts reads that list from the
 * database; it is not kept here, so a caller loads it first and hands it over with each call.
 */
#include "coscholastic/sheet_texts.h"

#include "data/database.h"
#include "data/school_schema.h"

namespace quenlo::coscholastic {
namespace {

// Keeps the order of the list, and that order is the meaning of the result: the lookups below find
// a text by its position alone. Inserting or moving a text in the table therefore shifts the label
// of each row or block after it. An empty list gives an empty QStringList.
QStringList texts(std::initializer_list<const char16_t*> list) {
    QStringList out;
    // Without a length argument fromUtf16 reads up to the terminating zero, which each u"" literal
    // carries. The UTF-16 literals also hold characters beyond ASCII, such as the curly apostrophe
    // in "Respects teachers’ instructions", with no conversion from a narrow encoding.
    for (const char16_t* t : list) out << QString::fromUtf16(t);
    return out;
}

// Makes one inner list per block, so the list of block 1 lands at index 0. The inner lists need
// not be equally long from sheet to sheet: a ValueSystem block has 4 texts, a LifeSkills910 block
// has 10. The {} given for LifeSkills68 runs the loop zero times and leaves the vector empty,
// which is right there because its texts come from the database.
QVector<QStringList> blocks(std::initializer_list<std::initializer_list<const char16_t*>> list) {
    QVector<QStringList> out;
    for (const auto& b : list) out << texts(b);
    return out;
}

// Lets a table entry be written as plain nested braces, which the initializer_list parameters
// accept, while the conversion to Qt types happens in one place. The order of the arguments is
// heading, column heads, block names, indicators.
SheetTexts make(const char16_t* header, std::initializer_list<const char16_t*> heads,
                std::initializer_list<const char16_t*> names,
                std::initializer_list<std::initializer_list<const char16_t*>> indicators) {
    // Fills SheetTexts by position, so this order must follow the order of the struct's fields.
    // The column heads and block names have the same type: swapping them, here or in a table
    // entry, would still compile and only show up as wrong labels on the sheet.
    return {QString::fromUtf16(header), texts(heads), texts(names), blocks(indicators)};
}

// The table is a function-local static, built once on the first call and constant afterwards. C++
// guarantees that this first initialisation runs only once even when threads meet here, and
// building on demand avoids depending on the order in which static objects of different source
// files are set up.
const std::array<SheetTexts, 8>& all() {
    // Each entry's place is its AreaId value, so a new area must be added at the matching place
    // and the 8 raised in both declarations. Too many entries do not compile, but too few do: the
    // remaining ones would be empty SheetTexts. Within an entry, heads and block names are
    // parallel, as with "Perf. Arts" and "Performing Arts", both at index 1 of Arts. Apart from
    // LifeSkills68, each entry also has one indicator list per block name, so adding a block means
    // extending all three lists.
    static const std::array<SheetTexts, 8> areas{
      // LifeSkills68
      make(u"", {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10"},
      {u"1) Self Awareness", u"2) Problem Solving", u"3) Decision Making", u"4) Critical Thinking", u"5) Creative Thinking", u"6) Interpersonal Relationship", u"7) Effective Communication", u"8) Empathy", u"9) Managing Emotions", u"10) Dealing with Stress"},
      {}),
      // LifeSkills910
      make(u"Life Skills:", {u"Thinking", u"Social", u"Emotional"},
      {u"Life Skills : Thinking Skills", u"Life Skills: Social Skills", u"Life Skills: Emotional Skills"},
      {{u"Knows his/her strengths and weaknesses", u"Demonstrates internal/External locus of control", u"Knows her/his way of dealing with people, events, and things", u"Recognizes and analyzes a problem", u"Collects relevant information from reliable sources", u"Evaluates each alternative for solution", u"Chooses the best alternative and shows originality and innovation", u"Demonstrates fluency in ideas and get lots of new ideas", u"Open to modification and flexibility in thinking", u"Demonstrates divergent (out-of-the-box) thinking"},
      {u"Helps classmates in case of difficulties", u"Seeks feedback from teachers and peers for self-improvement", u"Actively listens and pays attention to others", u"Sees and appreciates others’ point of view", u"Draws attention of others when speaking in school", u"Explains and articulates a concept in simple language", u"Sensitive to the needs of differently abled students", u"Demonstrates Leadership Skills, like responsibillity, initiative etc.", u"Demonstrates awareness of norms and social conducts and follows them", u"Helps develop skills and competencies in others"},
      {u"Is optimistic", u"Believes in self–self confidance and thinks - I can", u"Manages Scholastics, Co-Scholastics and personal challenges", u"If unsuccessful, gracefully takes the task again", u"Seeks help of teachers and classmates in difficult situations", u"IDoes not get into unhealthy habits when under stress", u"Maintains decency under stressful interpersonal situations", u"Expresses feelings and reactions frankly in the class", u"Supports and empathises with others", u"Politely declines, when he/she does not want to undertake a task"}}),
      // WorkEducation
      make(u"Work Education - Descriptive Indicators", {u"Marks [1-5]"},
      {u"Work Education - Descriptive Indicators"},
      {{u"Has a collaborative approach towards the process of learning", u"Is Innovative in ideas", u"Plans and adheres to timelines", u"Is Involved and motivated", u"Demonstrates a positive attitude", u"Is helpful, guides and facilitates others", u"Demonstrates an understanding of correlation with real life situations", u"Has a step-by-step approach to solving a problem", u"Has clear understanding of output to be generated", u"Is able to apply the theoretical knowledge into practical usage"}}),
      // Arts
      make(u"Visual Arts", {u"Visual Arts", u"Perf. Arts"},
      {u"Visual Arts", u"Performing Arts"},
      {{u"Takes an innovative and creative approach", u"Shows aesthetic sensibilities", u"Displays observation skills", u"Demonstrates interpretation and originality", u"Corelates with real life", u"Shows willingness to experiment with different art modes and mediums", u"Sketches or paints", u"Generates computer animation", u"Demonstrates proportion in size and clarity", u"Understands the importance of colour, balance and brightness"},
      {u"Sings and plays instrumental music", u"Dances and acts in drama", u"Awareness and appreciation of works of artists", u"Demonstrates appreciation skills", u"Participates actively in aesthetic activities at various levels", u"Takes initiative to plan, create and direct various creative events", u"Reads and shows a degree of awareness of particular domain of art", u"Experiments with art forms", u"Shows a high degree of imagination and innovation", u"Displays artistic temperament in all of his/her actions"}}),
      // Attitude
      make(u"Attitudes towards:", {u"Teachers", u"School Mate", u"Sch. Prog."},
      {u"Attitude towards teachers", u"Attitude towards school mates", u"Attitude towards school program and Envioronment"},
      {{u"Shows decency and courtesy to teachers inside and outside the class", u"Demonstrates positive attitudes towards learning", u"Takes suggestions and criticism in the right spirit", u"Respects teachers’ instructions", u"Accepts norms and rules of the school", u"Communicates his/her thoughts with teachers", u"Confides his/her problems with teachers", u"Shows honesty and sincerity towards teachers", u"Feels free to ask questions", u"Helpful to teachers"},
      {u"Is friendly with most of the classmates", u"Expresses ideas and opinions freely in a group", u"Is receptive to ideas and opinion of others", u"Treats classmates as equals (without superiority or inferiority)", u"Sensitive and supportive towards peers and other schoolmates", u"Treats peers from different background without any discrimination", u"Respects opposite gender and is comfortable in their company", u"Does not bully others", u"Deals with aggressive behaviour (bullying) by peers tactfully", u"Shares credit and praise with team members and peers"},
      {u"Attaches a lot of importance to school activities and programmes", u"Participates in school activities relating to improvement of environment", u"Enthusiastically participates in school programmes", u"Shoulders responsibility happily", u"Confronts any one who criticizes school and school programmes", u"Insists on parents to participate/witness school programmes", u"Participates in community activities relating to environment", u"Takes care of school property", u"Sensitive and concerned about environmental degradation", u"Takes initiative in planning for better environment"}}),
      // ValueSystem
      make(u"", {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10"},
      {u"To abide by the constitution and respect its ideals and institutions, the National Flag and the National Anthem", u"To cherish and follow the noble ideals which inspired freedom struggle", u"To uphold and protect the sovereignty, unity and integrity of India", u"To defend the country and render national service when called upon to do so", u"To promote harmony and spirit of unity and brotherhood amongst all the people of India transcending religious, linguistic and regional or sectional diversities; to remove the practices derogatory to the dignity of women", u"To value and preserve the rich heritage of our culture", u"To protect and improve natural environment", u"To develop scientific temper and the spirit of enquiry", u"To safeguard public property and to abjure violence", u"To strive towards excellence in all spheres of individual and collective activity which leads to higher level of performance"},
      {{u"Is aware of the Directive Principle and Fundamental Rights enshrined in the Constitution", u"Sings National Anthem and patriotic songs with decorum", u"Attends hoisting of National Flag with respect and decorum", u"Understands the meaning of tri colour and the Ashok Chakra"},
      {u"Takes interest in the National Freedom Struggle", u"Displays pride in being an Indian citizen", u"Participates in celebration of Republic Day and Independence Day with enthusiasm", u"Reads biographies of freedom fighters"},
      {u"Stays alert and raises voice against divisive forces", u"Respects armed forces and paramilitary forces", u"Respects Indian diversity", u"Maintains peace and love"},
      {u"Shows a proactive and responsible behavior during crises", u"Helpful towards disadvantaged section of the society", u"Renders social work enthusiastically", u"Actively participates in community development programmes of the school"},
      {u"Respects opposite gender", u"Respects teachers from different religious and linguistic communities", u"Takes up issues in case of indignity to women", u"Kind and helpful towards classmates and people of community"},
      {u"Reads and discusses about the Indian culture and heritage", u"Appreciates diversity of cultures, social practices and more", u"Treasures the belongings of the school, community and the country with a sense of pride", u"Protects and prevents defacing of national monuments"},
      {u"Shows compassion for living creatures", u"Takes active interest in maintaining flora, fauna, plants and gardens", u"Participates in movements for protecting endangered animals and green cover", u"Takes care to clean classroom, school and neighbourhood"},
      {u"Experiments to find new solutions", u"Analyzes and critically evaluates events on the basis of data and information", u"Questions and verifies knowledge", u"Explains processes and products logically"},
      {u"Takes care of school furniture and property", u"Resists defacing and decimation of public property", u"Does not fight and harm others", u"Does not affiliate to groups and communities who believe and promote violence"},
      {u"Makes an effort to improve academic performance in school", u"Makes special efforts to improve on Co-Scholastic areas", u"Strives to identify potential and actualize with effort", u"Aspires and strives for excellence in education and life"}}),
      // CoCurricular
      make(u"", {u"1", u"2", u"3", u"4"},
      {u"Literary and Creative Skills", u"Scientific Skills", u"Information and Communication Technology", u"Organisational and Leadership Skills"},
      {{u"Composes poems or lyrics", u"Writes short stories", u"Writes literary criticism", u"Participates actively in literary and creative activities at school, inter school, state, national and international levels", u"Plans and organizes literary events like debates, recitation, book clubs etc.", u"Reads books and shows a high degree of awareness in the field of literature", u"Appreciates well written or spoken pieces representing various genres (prose, poetry, plays)", u"Expresses ideas and opinions creatively in different forms", u"Displays originality of ideas and opinions", u"Is able to inspire others and involve a large part of the school and community in different events"},
      {u"Verifies existing knowledge before accepting", u"Does not get carried away by rumours and media reports", u"Tries to find new and more effective solutions to problems", u"Conducts experiments with efficiency and effectiveness", u"Takes keen interest in scientific activities in laboratory and field-based experiment at school, inter-school, state, national and international level", u"Takes the initiative to plan, organize and evaluate various science-related events like quizzes, seminars, model making etc.", u"Shows a high degree of curiosity and reads science-related literature", u"Is a keen observer and is able to take decisions", u"Displays good experimental skills and a practical knowledge of every day phenomena", u"Making use of technology in making projects and models"},
      {u"Is efficient in handling IT equipments and gadgets", u"Has a step by step approach to solving a problem", u"Is able to apply theoretical knowledge into practical usage", u"Plants and adheres to activity and project time lines", u"Takes initiative in organizing and participating in technology related events e.g IT fairs, competitions etc.", u"Takes keen interest in computer related activities", u"Is helpful, guides and facilitates others", u"Is a keen observer and is able to make decisions", u"Is innovative in ideas", u"Adheres to ethical norms of using technology"},
      {u"Helps and organizes events in that capacity", u"Demonstrates ability to work in teams", u"Can organize work groups in short time", u"Actively participates in School Clubs, e.g. Science, Eco-Clubs, Health and Wellness Clubs, Heritage Clubs and other clubs.", u"Represents class, school, inter-school and at various other levels", u"Takes initiative to plan and manage different kinds of events like festivals, environment week, fund raisers, seminars, quizzes, arranging morning assembly etc.", u"Exhibits collaboration and co-ordination skills while executing the tasks", u"Displays originality of ideas and the ability to see them through", u"Delivers assigned jobs with responsibility", u"Is a keen observer and is able to take decisions"}}),
      // Health
      make(u"Health and Physical Education", {u"Marks [1-5]"},
      {u"Health and Physical Education"},
      {{u"Demonstrates physical fitness and agility", u"Displays courage and determination", u"Demonstrates flexibility of the body", u"Demonstrates sportsmanship", u"Follows all safety norms of games and sports", u"Follows rules of the games", u"Has undergone training and coaching in the chosen sports ", u"Makes strategic decisions within the games", u"Organizes and provides leadership in this area", u"Takes initiative and interest in Physical Education and  Wellness"}})
    };
    // The array lives until the program ends, so references handed out from it may be kept and
    // need no copy.
    return areas;
}

}  // namespace

// The index is not checked, so the id must be one of the eight areas, with a value from 0 to 7.
// Value 0 gives the entry marked LifeSkills68 and value 7 the one marked Health.
const SheetTexts& sheetTexts(AreaId id) { return all()[size_t(id)]; }

// Cells, blocks and rows count from 1 here while the lists count from 0, hence the subtractions in
// the lookups. For a CoCurricular cell in block 2, row 3 the result is "Scientific Skills - Tries
// to find new and more effective solutions to problems".
QString cellIndicator(const SheetArea& area, int cell, const QStringList& lifeSkillsTexts) {
    const int block = area.blockOf(cell);
    const int row = area.rowOf(cell);
    const SheetTexts& t = sheetTexts(area.id);
    // The database texts form one flat list over the whole sheet, so the cell number alone finds
    // the text: cell 7 reads index 6. The other areas need two steps, first the block's list and
    // then the row in it. value() returns an empty text for an index outside the list, where at()
    // or [] would require a valid one, so a short list or the default empty lifeSkillsTexts ends
    // in the fallback below.
    const QString indicator = area.id == AreaId::LifeSkills68 ? lifeSkillsTexts.value(cell - 1)
                                                               : t.indicators.value(block - 1).value(row - 1);
    const QString named = indicator.isEmpty() ? QStringLiteral("indicator %1").arg(row) : indicator;
    // A sheet of one block is named by its window already.
    if (area.blocks == 1) return named;
    // The two-argument form of arg() replaces both markers in one pass. A percent sign followed by
    // a digit inside a block name or a database text therefore stays as written, where chained
    // arg() calls could take it for another marker.
    return QStringLiteral("%1 - %2").arg(t.blockNames.value(block - 1), named);
}

// The result holds exactly `count` entries, whatever the query yields, so an index stands for the
// same cell in success and failure. A count of 0 gives an empty list. Failure is not reported
// separately: the caller just sees empty texts.
QStringList loadLifeSkillsTexts(data::Database& db, int count) {
    // The list is padded to its full length before the query runs, so the early return below
    // already has the right size and the loop only overwrites places that exist.
    QStringList out;
    while (out.size() < count) out << QString();
    // Position in DISNO order decides the cell, not the DISNO value itself: rows numbered 1, 2 and
    // 4 fill indexes 0, 1 and 2. Without the ORDER BY the database could return the rows in any
    // order and texts would land on the wrong cells. The count is bound as a parameter, while the
    // table name, which cannot be bound, is quoted as an identifier.
    const auto rows = db.select(QStringLiteral("SELECT \"DICText\" FROM ") +
                                    data::quoteIdentifier(QString::fromLatin1(schema::table::kIndicatorTexts)) +
                                    QStringLiteral(" ORDER BY \"DISNO\" ASC LIMIT ?"),
                                {count});
    // After a failed query the empty texts go back as they are, and cellIndicator then names the
    // cells by row number.
    if (!rows) return out;
    // Both limits matter. With 8 rows for a count of 10 the loop stops at 8 and the last two
    // entries stay empty; the count limit keeps the writes inside the padded list. A null text is
    // skipped and leaves its own entry empty without moving the later ones.
    for (int k = 0; k < rows->size() && k < count; ++k)
        if (!(*rows)[k].value(0).isNull()) out[k] = (*rows)[k].value(0).toString();
    return out;
}

}  // namespace quenlo::coscholastic
