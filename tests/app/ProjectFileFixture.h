/*
 * Saves a project holding a single named building to the given path and returns that path, so a
 * test can create a file and use it in one expression. A failed save is recorded as a test failure
 * without stopping the caller.
 */
#pragma once

#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

// A project file of one multiple-dwelling building, under the description.
inline QString WriteProject(const QString& Path, const QString& Description) {
    TUvalueAndSAPProject project;
    project.ProjectDescription = Description;
    auto building = std::make_unique<TMultipleDwelling>();
    const QString name = Description + QStringLiteral(" building");
    building->BuildingDescription = name;
    project.Buildings->add(name, std::move(building));
    EXPECT_EQ(project.saveProjectFile(Path), 0);
    return Path;
}
