// Draws a block with its joins darkened by the mask at v_normal1.xy, always in the plain look.
uniform sampler2D u_image;

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec4 v_normal1;

void main() {
    vec4 block = texture2D(u_image, v_texCoord);
    gl_FragColor = vec4(block.rgb * texture2D(u_image, v_normal1.xy).rgb, block.a) * v_fragmentColor;
}
