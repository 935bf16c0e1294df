// apropos: the About screen, the rule told in words on the text screen.
#pragma once

void APropos();  // the About screen, until Enter
