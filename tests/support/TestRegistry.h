#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// Lets every test file of one executable register its test class; one main runs them all.
namespace testing_support {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

std::vector<TestFactory>& registry();

// Runs every registered test class; 0 when all passed.
int runRegisteredTests(int argc, char** argv);

struct Registrar {
    explicit Registrar(TestFactory factory) { registry().push_back(std::move(factory)); }
};

}  // namespace testing_support

#define ZINKAT_TEST(Class)                                     \
    static const testing_support::Registrar registrar_##Class( \
        [] { return std::unique_ptr<QObject>(new Class); });
