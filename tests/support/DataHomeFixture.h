#pragma once

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The application-support folder points into a fresh temporary folder for each test.
class DataHomeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Home.isValid());
        mOldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Home.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", mOldDataHome); }

    QTemporaryDir Home;

private:
    QByteArray mOldDataHome;
};
