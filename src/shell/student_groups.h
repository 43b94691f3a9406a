// The titled groups of fields on the Student Data screen, bound to one student. Tab reaches the
// groups in the order in which they are made. What a field refuses is the form's judge's to say.
#pragma once

#include "records/student.h"
#include "shell/detail_screens.h"
#include "ui/form.h"

namespace zarn {

QWidget* identityGroup(Form& form, Student& student, QLabel* age);
QWidget* schoolGroup(Form& form, Student& student);
QWidget* contactGroup(Form& form, Student& student);
QWidget* referralGroup(Form& form, Student& student);

QWidget* aptitudeGroup(Form& form, Student& student, bool showsColumnG);
QWidget* achievementGroup(Form& form, Student& student);
QWidget* performanceGroup(Form& form, Student& student);

QWidget* academicGroup(Form& form, Student& student);
QWidget* artisticGroup(Form& form, Student& student,
                       const std::function<void(const ArtisticScreen&)>& showInfo,
                       const Form::Action& printProfile);

} // namespace zarn
