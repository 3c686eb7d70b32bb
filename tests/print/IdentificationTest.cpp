#include "print/Identification.h"

#include <gtest/gtest.h>

#include <string>

namespace rakso8 {
namespace {

// The id and designer boxes start with their labels, and users type after
// them; the reports print the labels of their own once.
TEST(IdentificationTest, TheBoxesLabelIsLeftOutOfWhatIsPrinted) {
    struct Case {
        const char* box;
        const char* beamId;    // printed from it as the id box's text
        const char* designer;  // printed from it as the designer box's text
    };
    const Case cases[] = {
        {" Palkin tunnus: Välipohjapalkki P1", "Välipohjapalkki P1", "Palkin tunnus: Välipohjapalkki P1"},
        {" Palkin mitoittaja: Ins. Maija", "Palkin mitoittaja: Ins. Maija", "Ins. Maija"},
        {" Palkin tunnus: ", "", "Palkin tunnus:"},
        {" Palkin mitoittaja: ", "Palkin mitoittaja:", ""},
        {"Palkin tunnus:P2", "P2", "Palkin tunnus:P2"},
        // Typed over the label, the text stays as it is, but for the blanks at its ends.
        {"P1 2. krs ", "P1 2. krs", "P1 2. krs"},
        {"", "", ""},
        // Only a label at the start is one.
        {"VP1 Palkin tunnus: x", "VP1 Palkin tunnus: x", "VP1 Palkin tunnus: x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(PrintedBeamId(c.box), c.beamId);
        EXPECT_EQ(PrintedDesigner(c.box), c.designer);
    }
}

}  // namespace
}  // namespace rakso8
