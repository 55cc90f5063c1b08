#pragma once
// The product's name, as the window title, the single-instance lock and the
// second copy's message give it.
//
//     window->SetTitle(productName);

inline constexpr char productName[] = "Varnholt";
