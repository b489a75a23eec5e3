/*
 * Gives tests known system facts in place of those of the real machine. An object registers itself
 * when constructed and clears the registration when destroyed, so it has to exist before the facts
 * are collected. Tests can alter the public fields to play through failures; the remaining answers
 * are constants.
 */
#pragma once

#include "core/support/SystemFactSources.h"

// Support-fact sources with fixed answers, installed for the holder's life.
class FakeFactSources : public SystemFactSources {
public:
    // The object's own address is registered, which is why copying is ruled out. The destructor
    // registers nullptr and not an earlier source, so holders should not overlap.
    FakeFactSources() { SetSystemFactSources(this); }
    ~FakeFactSources() override { SetSystemFactSources(nullptr); }
    FakeFactSources(const FakeFactSources&) = delete;
    FakeFactSources& operator=(const FakeFactSources&) = delete;

    std::optional<VersionRecord> Version = ProgramVersionRecord();
    HostLookup Host{HostLookup::Status::Ok, QStringLiteral("desk1"),
                    QStringLiteral("192.168.1.20")};
    std::optional<QString> DomainAnswer = QStringLiteral("OFFICE");
    // Total and free memory are in bytes and divide evenly by 1024: 16710062080 / 1024 is
    // 16318420.
    MemoryStatus MemoryAnswer{true, 16710062080, 8355031040, 50};

    std::optional<VersionRecord> ProgramVersion() const override { return Version; }
    QString LoggedOnUser() const override { return QStringLiteral("assessor"); }
    HostLookup LocalHost() const override { return Host; }
    std::optional<QString> Domain() const override { return DomainAnswer; }
    QString OperatingSystem() const override { return QStringLiteral("Test Linux 1, 64 bit"); }
    QString CountryName() const override { return QStringLiteral("United Kingdom"); }
    MemoryStatus Memory() const override { return MemoryAnswer; }
    QSize PrimaryScreen() const override { return {1920, 1080}; }
    std::optional<SystemFacts::DiskSpace> UserDataDisk() const override {
        return SystemFacts::DiskSpace{500107862016, 123456789012};
    }
    QString WorkingFolder() const override { return QStringLiteral("/home/assessor"); }
    QString LaunchFolder() const override { return QStringLiteral("/opt/calvix/bin"); }
};
