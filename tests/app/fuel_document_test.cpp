// The window's fuel document: its own input, result and undo history, shared with nothing.

#include "app/model/fuel_document.h"

#include "tests/support/engine_fixture.h"
#include "tests/support/sample_coal.h"
#include <tervalo/gasify/gasify.h>

#include <gtest/gtest.h>

#include <vector>

namespace tervalo::testing {
namespace {

class FuelDocumentTest : public EngineTest {};

FuelInput WithFixedCarbon(FuelInput input, double fixedCarbon) {
    input.prox[0] = fixedCarbon;
    return input;
}

GasifierInput OxygenBlown() {
    GasifierInput input;
    input.oxygen = 0.8;
    input.steam = 0.1;
    return input;
}

// Two documents keep their own fuel: calculating, editing or gasifying one leaves the other's
// input, result and estimate as they were, whatever order the calls come in.
TEST_F(FuelDocumentTest, TwoDocumentsDoNotDisturbEachOther) {
    FuelDocument coal, other;
    coal.Edit(SampleCoalInput());
    other.Edit(ExampleBituminousInput());
    coal.Calculate();
    ASSERT_TRUE(coal.Calculated()) << coal.Result().status();
    const std::vector<double> coalCells = coal.Result().cells.value;
    const double coalYield = Gasify(coal.Result(), OxygenBlown()).gasYield;

    other.Calculate();
    ASSERT_TRUE(other.Calculated()) << other.Result().status();
    EXPECT_NE(other.Result().cells.value, coalCells);
    EXPECT_EQ(Gasify(other.Result(), OxygenBlown()).gasYield,
              Gasify(Calculate(ExampleBituminousInput()), OxygenBlown()).gasYield);
    EXPECT_EQ(coal.Result().cells.value, coalCells);
    EXPECT_EQ(Gasify(coal.Result(), OxygenBlown()).gasYield, coalYield);

    other.Edit(WithFixedCarbon(ExampleBituminousInput(), 0.5));
    EXPECT_FALSE(other.Calculated());
    EXPECT_TRUE(coal.Calculated());
    EXPECT_TRUE(SameInput(coal.Input(), SampleCoalInput()));
    EXPECT_EQ(coal.Result().cells.value, Calculate(SampleCoalInput()).cells.value);
}

// Each edit is one step back; an undone step comes again with Redo until the next edit, and the
// input brought back needs a new calculation.
TEST_F(FuelDocumentTest, UndoAndRedoStepThroughTheEdits) {
    FuelDocument document;
    const FuelInput first = SampleCoalInput();
    const FuelInput second = WithFixedCarbon(first, 0.5);
    const FuelInput third = WithFixedCarbon(first, 0.52);
    EXPECT_FALSE(document.CanUndo());
    document.Edit(first);
    EXPECT_FALSE(document.Edit(first)) << "the same input is no step";
    document.Edit(second);
    document.Calculate();

    document.Undo();
    EXPECT_TRUE(SameInput(document.Input(), first));
    EXPECT_FALSE(document.Calculated());
    EXPECT_TRUE(document.CanRedo());
    document.Redo();
    EXPECT_TRUE(SameInput(document.Input(), second));
    EXPECT_FALSE(document.Calculated());

    document.Undo();
    document.Edit(third);
    EXPECT_FALSE(document.CanRedo()) << "an edit drops what was undone";
    document.Undo();
    document.Undo();
    EXPECT_TRUE(SameInput(document.Input(), FuelInput{}));
    EXPECT_FALSE(document.CanUndo());
    document.Undo(); // nothing more to undo: no change
    EXPECT_TRUE(SameInput(document.Input(), FuelInput{}));
}

// The calculation tells nothing itself: its messages are the result's, for the window to show.
TEST_F(FuelDocumentTest, CalculationKeepsItsMessagesInTheResult) {
    FuelDocument document;
    document.Edit(WithFixedCarbon(SampleCoalInput(), 0.9));
    document.Calculate();
    EXPECT_TRUE(document.ResultCurrent());
    EXPECT_FALSE(document.Calculated());
    EXPECT_FALSE(document.Result().messages.empty());
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
}

// An opened file is a new document: no undo back to the fuel before, nothing modified; an edit
// of what the file keeps makes it modified, a save of it not.
TEST_F(FuelDocumentTest, OpenedFileStartsTheHistoryAndCountsAsSaved) {
    FuelDocument document;
    document.Edit(SampleCoalInput());
    EXPECT_TRUE(document.Modified());
    document.Load(ExampleBituminousInput(), "coal.cpf");
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(document.FileName(), "coal.cpf");
    document.Edit(WithFixedCarbon(ExampleBituminousInput(), 0.5));
    EXPECT_TRUE(document.Modified());
    document.MarkSaved("other.cpf");
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(document.FileName(), "other.cpf");
}

// Listeners hear every change once, in the order the changes come.
TEST_F(FuelDocumentTest, ListenersHearEachChange) {
    FuelDocument document;
    std::vector<DocumentChange> heard;
    const std::size_t id = document.AddListener([&](DocumentChange c) { heard.push_back(c); });
    document.Edit(SampleCoalInput());
    document.Calculate();
    document.MarkSaved("coal.cpf");
    document.Undo();
    document.RemoveListener(id);
    document.Redo();
    EXPECT_EQ(heard, (std::vector<DocumentChange>{DocumentChange::Input, DocumentChange::Result,
                                                  DocumentChange::Saved, DocumentChange::Input}));
}

} // namespace
} // namespace tervalo::testing
