#pragma once
// The eight co-scholastic sheets, each the one sheet window over its area's row.

#include "coscholastic/screens/coscholastic_sheet.h"

namespace quenlo::coscholastic {

// 2A life skills, classes 6-8
class Form29 : public CoScholasticSheet {
    Q_OBJECT
public:
    explicit Form29(QWidget* parent = nullptr) : CoScholasticSheet(AreaId::LifeSkills68, parent) {}
};

// 2A life skills, classes 9-10
class Form6 : public CoScholasticSheet {
    Q_OBJECT
public:
    explicit Form6(QWidget* parent = nullptr) : CoScholasticSheet(AreaId::LifeSkills910, parent) {}
};

// 2B work education
class Form30 : public CoScholasticSheet {
    Q_OBJECT
public:
    explicit Form30(QWidget* parent = nullptr) : CoScholasticSheet(AreaId::WorkEducation, parent) {}
};

// 2C visual and performing arts
class Form31 : public CoScholasticSheet {
    Q_OBJECT
public:
    explicit Form31(QWidget* parent = nullptr) : CoScholasticSheet(AreaId::Arts, parent) {}
};

// 2D-1 attitude
class Form32 : public CoScholasticSheet {
    Q_OBJECT
public:
    explicit Form32(QWidget* parent = nullptr) : CoScholasticSheet(AreaId::Attitude, parent) {}
};

// 2D-2 value system
class Form33 : public CoScholasticSheet {
    Q_OBJECT
public:
    explicit Form33(QWidget* parent = nullptr) : CoScholasticSheet(AreaId::ValueSystem, parent) {}
};

// 3A co-curricular activities
class Form34 : public CoScholasticSheet {
    Q_OBJECT
public:
    explicit Form34(QWidget* parent = nullptr) : CoScholasticSheet(AreaId::CoCurricular, parent) {}
};

// 3B health and physical education
class Form35 : public CoScholasticSheet {
    Q_OBJECT
public:
    explicit Form35(QWidget* parent = nullptr) : CoScholasticSheet(AreaId::Health, parent) {}
};

}  // namespace quenlo::coscholastic
