import QtQuick

// The hint of the two-factor code box: six zeros, the same in every language.
InputPlaceholder {
    text: "000000"
}
