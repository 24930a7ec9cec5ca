#pragma once

// Shows the about box until a key or a click, then puts the screen back as it was.
void APROPOS();
