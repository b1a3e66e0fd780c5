# A lesson for scripts/check-speech.sh: two dice, A the pip sum 7, B the highest pip 6, reported;
# Ctrl+Shift+K opens "Krydstabel", whose answer Orca speaks and whose report the caret reads; then
# one event, at least one six with four dice, and Ctrl+Shift+E opens "1 til 6 terninger".
keys alt+t && await "Samspil mellem to hændelser" 10 &&
  type_slowly 2 && keys Tab Tab && type_slowly 7 &&
  keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab && type_slowly 6 && keys Return &&
  await "P\(A\*B\)" 15 && keys ctrl+shift+k && await "^Krydstabel dialog" 10 &&
  await "A og B er afhængige" 15 && keys ctrl+Home Down && await "Krydstabel +Antal terninger: 2" 10 &&
  keys Escape && sleep 1 &&
  keys alt+n && await "hændelse dialog" 10 && type_slowly 4 && keys Tab && type_slowly 6 && keys Return &&
  await "671/1296" 15 && keys ctrl+shift+e && await "^1 til 6 terninger dialog" 10 &&
  await "Intet antal terninger er udeladt" 15
