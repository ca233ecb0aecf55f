-- Rows delivered with the database. Security is filled by the database tool.

-- Neutral school data, to be replaced from the School Information screen.
INSERT INTO "Settings" ("SchoolName", "SchoolAddress1", "SchoolAddress2", "SchoolAddress3", "Principal", "ExamIncharge", "Email", "Website", "AffiliationNo", "SessionY", "House1", "House2", "House3", "House4", "Term1TotalMeeting", "Term2TotalMeeting")
VALUES ('School Name', 'Address Line 1', 'Address Line 2', 'Address Line 3', 'Principal', 'Examination In-Charge', 'school@example.org', 'www.example.org', '0000000', '2016-17', 'House 1', 'House 2', 'House 3', 'House 4', 110, 120);

-- The standard grade scales, as the Default Value button of the grading screen sets them.
INSERT INTO "Settings1" ("9P1Min", "9P2Min", "9P3Min", "9P4Min", "9P5Min", "9P6Min", "9P7Min", "9P8Min", "9P9Min", "9P1Max", "9P2Max", "9P3Max", "9P4Max", "9P5Max", "9P6Max", "9P7Max", "9P8Max", "9P9Max", "9P1Grade", "9P2Grade", "9P3Grade", "9P4Grade", "9P5Grade", "9P6Grade", "9P7Grade", "9P8Grade", "9P9Grade", "9P1GP", "9P2GP", "9P3GP", "9P4GP", "9P5GP", "9P6GP", "9P7GP", "9P8GP", "9P9GP", "5P1Min", "5P2Min", "5P3Min", "5P4Min", "5P5Min", "5P1Max", "5P2Max", "5P3Max", "5P4Max", "5P5Max", "5P1Grade", "5P2Grade", "5P3Grade", "5P4Grade", "5P5Grade", "PG1Grade", "PG2Grade", "PG3Grade", "PG4Grade", "PG5Grade", "PG6Grade", "PG7Grade", "PG8Grade", "PG9Grade", "PG1GName", "PG2GName", "PG3GName", "PG4GName", "PG5GName", "PG6GName", "PG7GName", "PG8GName", "PG9GName")
VALUES (91, 81, 71, 61, 51, 41, 33, 20, 0, 100, 90, 80, 70, 60, 50, 40, 32, 20, 'A1', 'A2', 'B1', 'B2', 'C1', 'C2', 'D', 'E1', 'E2', 10, 9, 8, 7, 6, 5, 4, 3, 2, 4.1, 3.1, 2.1, 1.1, 0, 5.0, 4.0, 3.0, 2.0, 1.0, 'A', 'B', 'C', 'D', 'E', 'A*', 'A', 'B', 'C', 'D', '', '', '', '', 'Outstanding', 'Excellent', 'Very Good', 'Good', 'Average', '', '', '', '');

-- Classes 1-10, sections A and B, with the standard class details and no class teacher yet.
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('1-A', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('1-B', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('2-A', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('2-B', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('3-A', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('3-B', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('4-A', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('4-B', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('5-A', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('5-B', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('6-A', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('6-B', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('7-A', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('7-B', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('8-A', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('8-B', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('9-A', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('9-B', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('10-A', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);
INSERT INTO "ClassDetails" ("ClassName", "ClassTeacher", "FA1Col1Name", "FA1Col2Name", "FA1Col3Name", "FA1Col4Name", "FA1Col5Name", "FA2Col1Name", "FA2Col2Name", "FA2Col3Name", "FA2Col4Name", "FA2Col5Name", "FA3Col1Name", "FA3Col2Name", "FA3Col3Name", "FA3Col4Name", "FA3Col5Name", "FA4Col1Name", "FA4Col2Name", "FA4Col3Name", "FA4Col4Name", "FA4Col5Name", "FA11MM", "FA12MM", "FA13MM", "FA14MM", "FA15MM", "FA21MM", "FA22MM", "FA23MM", "FA24MM", "FA25MM", "FA31MM", "FA32MM", "FA33MM", "FA34MM", "FA35MM", "FA41MM", "FA42MM", "FA43MM", "FA44MM", "FA45MM", "FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM", "Subject1", "Subject2", "Subject3", "Subject4", "Subject5", "Subject6", "Subject7", "TotalSubjects", "MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo", "FA1Conv", "FA2Conv", "FA3Conv", "FA4Conv", "SA1Conv", "SA2Conv")
VALUES ('10-B', '', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 'Exam', '', '', '', '', 'Proj-1', 'Proj-2', 'Proj-3', 'Assg-1', 'Assg-2', 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 0, 0, 0, 0, 20, 20, 20, 20, 20, 40, 100, 40, 100, 60, 60, 'Hindi', 'English', 'Science', 'Soc. Sci.', 'Maths', '--', '--', 5, 'G. K.', 'Computer', 'Music', 3, 100, 100, 100, 100, 100, 100);

-- Upscaling work rows: only the serial numbers are fixed, the rest is
-- overwritten for each student.
INSERT INTO "Upscale" ("SNo")
VALUES (1);
INSERT INTO "Upscale" ("SNo")
VALUES (2);
INSERT INTO "Upscale" ("SNo")
VALUES (3);
INSERT INTO "Upscale" ("SNo")
VALUES (4);
INSERT INTO "Upscale" ("SNo")
VALUES (5);
INSERT INTO "Upscale" ("SNo")
VALUES (6);
INSERT INTO "Upscale" ("SNo")
VALUES (7);

-- Row texts of the life-skills sheet of classes 6-8: per skill five indicators,
-- then the labels of its average row and its grade row.
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (1, 'Life Skills', 'Self Awareness', 'Identifies own strengths and weaknesses');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (2, 'Life Skills', 'Self Awareness', 'Expresses own feelings and opinions with confidence');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (3, 'Life Skills', 'Self Awareness', 'Sets realistic goals for self');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (4, 'Life Skills', 'Self Awareness', 'Accepts responsibility for own actions');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (5, 'Life Skills', 'Self Awareness', 'Reflects on own behaviour and learns from mistakes');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (6, 'Life Skills', 'Self Awareness', 'Average Points:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (7, 'Life Skills', 'Self Awareness', 'Grade:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (8, 'Life Skills', 'Problem Solving', 'Identifies the problem clearly');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (9, 'Life Skills', 'Problem Solving', 'Suggests more than one way to solve a problem');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (10, 'Life Skills', 'Problem Solving', 'Weighs the merits of each solution before acting');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (11, 'Life Skills', 'Problem Solving', 'Seeks help from others when needed');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (12, 'Life Skills', 'Problem Solving', 'Carries a chosen solution through to the end');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (13, 'Life Skills', 'Problem Solving', 'Average Points:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (14, 'Life Skills', 'Problem Solving', 'Grade:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (15, 'Life Skills', 'Decision Making', 'Collects information before deciding');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (16, 'Life Skills', 'Decision Making', 'Considers the consequences of each choice');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (17, 'Life Skills', 'Decision Making', 'Makes decisions without undue delay');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (18, 'Life Skills', 'Decision Making', 'Stands by a decision once it is taken');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (19, 'Life Skills', 'Decision Making', 'Respects the decisions of the group');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (20, 'Life Skills', 'Decision Making', 'Average Points:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (21, 'Life Skills', 'Decision Making', 'Grade:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (22, 'Life Skills', 'Critical Thinking', 'Asks relevant questions');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (23, 'Life Skills', 'Critical Thinking', 'Distinguishes facts from opinions');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (24, 'Life Skills', 'Critical Thinking', 'Analyses information before accepting it');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (25, 'Life Skills', 'Critical Thinking', 'Gives reasons for own views');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (26, 'Life Skills', 'Critical Thinking', 'Evaluates ideas in a fair and open manner');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (27, 'Life Skills', 'Critical Thinking', 'Average Points:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (28, 'Life Skills', 'Critical Thinking', 'Grade:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (29, 'Life Skills', 'Creative Thinking', 'Generates new and original ideas');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (30, 'Life Skills', 'Creative Thinking', 'Looks at a task from different points of view');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (31, 'Life Skills', 'Creative Thinking', 'Uses imagination in written and practical work');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (32, 'Life Skills', 'Creative Thinking', 'Tries out new ways of doing things');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (33, 'Life Skills', 'Creative Thinking', 'Makes good use of the materials at hand');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (34, 'Life Skills', 'Creative Thinking', 'Average Points:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (35, 'Life Skills', 'Creative Thinking', 'Grade:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (36, 'Life Skills', 'Interpersonal Relationship', 'Gets along well with classmates');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (37, 'Life Skills', 'Interpersonal Relationship', 'Works cooperatively in a group');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (38, 'Life Skills', 'Interpersonal Relationship', 'Shows respect for teachers and elders');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (39, 'Life Skills', 'Interpersonal Relationship', 'Resolves disagreements peacefully');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (40, 'Life Skills', 'Interpersonal Relationship', 'Makes and keeps friends easily');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (41, 'Life Skills', 'Interpersonal Relationship', 'Average Points:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (42, 'Life Skills', 'Interpersonal Relationship', 'Grade:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (43, 'Life Skills', 'Effective Communication', 'Speaks clearly and with confidence');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (44, 'Life Skills', 'Effective Communication', 'Listens attentively to others');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (45, 'Life Skills', 'Effective Communication', 'Expresses ideas in an organised way');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (46, 'Life Skills', 'Effective Communication', 'Uses polite and suitable language');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (47, 'Life Skills', 'Effective Communication', 'Writes clearly and to the point');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (48, 'Life Skills', 'Effective Communication', 'Average Points:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (49, 'Life Skills', 'Effective Communication', 'Grade:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (50, 'Life Skills', 'Empathy', 'Understands the feelings of others');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (51, 'Life Skills', 'Empathy', 'Offers help to those in need');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (52, 'Life Skills', 'Empathy', 'Respects differences among people');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (53, 'Life Skills', 'Empathy', 'Shares with and cares for others');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (54, 'Life Skills', 'Empathy', 'Listens patiently to the problems of others');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (55, 'Life Skills', 'Empathy', 'Average Points:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (56, 'Life Skills', 'Empathy', 'Grade:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (57, 'Life Skills', 'Managing Emotions', 'Recognises own emotions');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (58, 'Life Skills', 'Managing Emotions', 'Controls anger and frustration');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (59, 'Life Skills', 'Managing Emotions', 'Expresses feelings in an acceptable way');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (60, 'Life Skills', 'Managing Emotions', 'Stays calm in difficult situations');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (61, 'Life Skills', 'Managing Emotions', 'Remains cheerful and positive');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (62, 'Life Skills', 'Managing Emotions', 'Average Points:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (63, 'Life Skills', 'Managing Emotions', 'Grade:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (64, 'Life Skills', 'Dealing with Stress', 'Recognises the causes of own stress');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (65, 'Life Skills', 'Dealing with Stress', 'Stays composed before tests and examinations');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (66, 'Life Skills', 'Dealing with Stress', 'Plans time to avoid last-minute pressure');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (67, 'Life Skills', 'Dealing with Stress', 'Seeks support from friends, family or teachers');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (68, 'Life Skills', 'Dealing with Stress', 'Relaxes through games, hobbies or exercise');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (69, 'Life Skills', 'Dealing with Stress', 'Average Points:');
INSERT INTO "N1DIText" ("DISNO", "DIAText", "DIBText", "DICText")
VALUES (70, 'Life Skills', 'Dealing with Stress', 'Grade:');
